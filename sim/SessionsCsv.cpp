// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionsCsv.h"

#include <charconv>

#include "Figures.h"

namespace qv::sim {

namespace {

// The shortest text that reads back as the same number.
void WriteNumber(std::ostream& out, double value) {
    char text[32];
    // With no format or precision, to_chars writes the shortest round-trip form, and 32 characters
    // hold any double.
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.write(text, result.ptr - text);
}

} // namespace

void WriteSessionsCsv(std::ostream& out, const std::vector<SessionRecord>& sessions) {
    out << "session,seed";
    // Header and rows both walk FiguresOverSessions() in order, so each column's key sits over its
    // values.
    for (const Figure* figure : FiguresOverSessions())
        out << ',' << figure->key;
    out << ",stop\n";
    for (const SessionRecord& r : sessions) {
        out << r.session << ',' << r.seed;
        for (const Figure* figure : FiguresOverSessions()) {
            out << ',';
            // Numbers go through WriteNumber, not <<, whose default six significant digits would
            // lose digits.
            WriteNumber(out, SessionValue(*figure, r));
        }
        out << ',' << StopName(r.stop) << '\n';
    }
}

} // namespace qv::sim
