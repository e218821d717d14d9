// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How quorvane-sim's --help is laid out: every line within the given width, descriptions
// wrapped beside the option they describe, an option's value shown by its name (N, FILE ...)
// with its default in the description, and the examples only in the help of the program.

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

namespace qv::sim {

class HelpFormatter : public CLI::Formatter {
public:
    explicit HelpFormatter(std::size_t width);

    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_option(const CLI::Option* option, bool positional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_subcommand(const CLI::App* command) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_footer(const CLI::App* app) const override;

private:
    std::size_t width_;
};

} // namespace qv::sim
