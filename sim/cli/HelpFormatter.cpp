// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFormatter.h"

#include "sim/TextWrap.h"

namespace qv::sim {

namespace {
constexpr std::size_t kColumn = 24; // where descriptions start
} // namespace

HelpFormatter::HelpFormatter(std::size_t width) : width_(width) {
    column_width(kColumn);
}

// One blank line between the parts, where CLI11 leaves two here and there.
std::string HelpFormatter::make_help(const CLI::App* app, std::string name,
                                     CLI::AppFormatMode mode) const {
    std::string text = CLI::Formatter::make_help(app, std::move(name), mode);
    for (std::size_t at; (at = text.find("\n\n\n")) != std::string::npos;)
        text.erase(at, 1);
    return text;
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool positional) const {
    std::string left = "  " + make_option_name(option, positional);
    if (!positional) left += make_option_opts(option);
    return Columns(left, make_option_desc(option), kColumn, width_);
}

// The value's name as the option gives it; a flag has none.
std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    if (!option->get_option_text().empty()) return " " + option->get_option_text();
    return option->get_expected_max() == 0 ? "" : " VALUE";
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    std::string text = option->get_description();
    if (!option->get_default_str().empty()) text += " (default " + option->get_default_str() + ")";
    return text;
}

std::string HelpFormatter::make_subcommand(const CLI::App* command) const {
    return Columns("  " + command->get_display_name(), command->get_description(), kColumn, width_);
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
    const std::string& text = app->get_description();
    return text.empty() ? text : WrapText(text, width_) + "\n\n";
}

// The examples are the program's, laid out by hand; a command's help ends with a note of its
// own, if it has one (a command takes the program's footer unless given another), wrapped.
std::string HelpFormatter::make_footer(const CLI::App* app) const {
    const CLI::App* parent = app->get_parent();
    if (app->get_footer().empty()) return {};
    if (parent == nullptr) return app->get_footer() + "\n";
    if (app->get_footer() == parent->get_footer()) return {};
    return "\n" + WrapText(app->get_footer(), width_) + "\n";
}

} // namespace qv::sim
