// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportHtml.h"

#include <sstream>

#include "ReportText.h"
#include "SvgCharts.h"
#include "sim/Version.h"

namespace qv::sim {

namespace {

// The whole style sheet is written inline in the head, so the page loads nothing from elsewhere.
// The `.swatch` rule draws the coloured squares that the figure captions use.
constexpr const char* kStyle =
    "body{font-family:sans-serif;color:#222;max-width:62rem;margin:1.5rem auto;padding:0 1rem}"
    "h1{font-size:1.5rem}h2{font-size:1.15rem;margin-top:2rem}"
    "code,pre{font-family:monospace}pre{font-size:.8rem;background:#f5f5f5;padding:.8rem;"
    "overflow-x:auto}figure{margin:.5rem 0}svg{max-width:100%;height:auto}"
    "figcaption{font-size:.85rem;color:#555}.swatch{display:inline-block;width:.9em;"
    "height:.9em;vertical-align:middle;margin:0 .25em 0 .6em}";

// The colour goes straight into the style attribute unescaped. Callers pass the chart colour
// constants.
std::string Swatch(const char* colour) {
    return std::string("<span class=\"swatch\" style=\"background:") + colour + "\"></span>";
}

void WriteHead(std::ostream& out, const RunHeader& h) {
    // The options file name and the rule set are escaped because they come from outside. The seed
    // and the version go in as they are.
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"generator\" content=\"quorvane-sim " << kProgramVersion << "\">\n"
        << "<title>quorvane-sim: " << HtmlEscaped(h.optionsFile) << " (rules "
        << HtmlEscaped(h.rules) << "), seed " << h.seed << "</title>\n"
        << "<style>" << kStyle << "</style>\n</head>\n<body>\n";
}

void WriteSummary(std::ostream& out, const HtmlPage& page) {
    const Report& r = page.report;
    // "session" is used for exactly one session and "sessions" otherwise, including none.
    out << "<h1>What the betting progression did to the bankroll</h1>\n<p>" << r.sessions.size()
        << (r.sessions.size() == 1 ? " session" : " sessions") << " of up to "
        << r.header.dealsPerSession << " deals of <strong>" << HtmlEscaped(r.header.optionsFile)
        << "</strong> (rules " << HtmlEscaped(r.header.rules) << "), master seed " << r.header.seed
        << ", signature " << RunSignature(r.sessions) << "; Quorvane " << kProgramVersion
        << ".</p>\n<p>Made by <code>" << HtmlEscaped(page.command) << "</code></p>\n";
}

void WriteCharts(std::ostream& out, const HtmlPage& page) {
    // The final bankrolls are collected in session order and drawn as the histogram.
    std::vector<double> finals;
    finals.reserve(page.report.sessions.size());
    for (const SessionRecord& s : page.report.sessions)
        finals.push_back(s.finalBankroll);
    // The first session's starting bankroll draws the dashed line in both charts. A run with no
    // sessions uses 0.
    const double start =
        page.report.sessions.empty() ? 0 : page.report.sessions.front().startBankroll;
    out << "<h2>Final bankroll</h2>\n<figure id=\"histogram\">\n"
        << HistogramSvg(finals, start) << "<figcaption>" << Swatch(kBarColour)
        << "sessions by their final bankroll; the dashed line is the starting bankroll."
        << "</figcaption>\n</figure>\n";
    out << "<h2>Bankroll over the deals</h2>\n<figure id=\"fan\">\n"
        << FanChartSvg(page.fan, start)
        << "<figcaption>Over the sessions at each point:" << Swatch(kBarColour) << "the median,"
        << Swatch(kInnerBandColour) << "the 25th to 75th percentiles and"
        << Swatch(kOuterBandColour) << "the 5th to 95th percentiles; the dashed line is the "
        << "starting bankroll.</figcaption>\n</figure>\n";
}

} // namespace

// Only the four characters that can end text or a double-quoted attribute are replaced. Each
// character is handled once, so the "&" of a reference that was just written is never escaped a
// second time.
std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    return out;
}

void WriteHtmlReport(std::ostream& out, const HtmlPage& page) {
    // The head opens `<html>` and `<body>` and the final write closes them, so this order of calls
    // makes one well-formed page.
    WriteHead(out, page.report.header);
    WriteSummary(out, page);
    WriteCharts(out, page);
    // The text report is first written into a string so the whole of it can be escaped before it
    // goes inside `<pre>`.
    std::ostringstream text;
    WriteTextReport(text, page.report, page.perSession);
    out << "<h2>Report</h2>\n<pre>" << HtmlEscaped(text.str()) << "</pre>\n</body>\n</html>\n";
}

} // namespace qv::sim
