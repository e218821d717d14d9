// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands that deal (run, compare) check before they deal: the settings of an
// options file, the strategy chart of their rules, the number of threads and the memory of
// the sessions' records.

#include <cstdint>
#include <ostream>
#include <string>

#include "options/SettingsImage.h"

namespace qv::sim {

// The data folder asked for, else the one FindDataFolder finds; false, said on `err`, when
// there is none.
bool FindDataFolder(const std::string& asked, std::string& dataDir, std::ostream& err);

// Reads an options file into `settings`; false, with the reason said on `err`, when it cannot
// be read. A note about the file (a longer file, say) is said too.
bool LoadSettings(const std::string& path, SettingsImage& settings, std::ostream& err);

// Warns of the values out of range (the first few) and refuses settings the table cannot deal.
bool CheckDealable(const SettingsImage& settings, const std::string& path, std::ostream& err);

// A table dealing the settings must find its strategy chart in the data folder; `rules` gets the
// name of the rule set the table deals.
bool CheckChart(const SettingsImage& settings, const std::string& dataDir, std::string& rules,
                std::ostream& err);

// FNV-1a 64 of the 663 bytes: which settings a report was dealt with.
std::uint64_t OptionsHash(const SettingsImage& settings);

// The threads asked for, or one per core.
unsigned ThreadCount(unsigned asked);

// Every session's record is kept for the report's percentiles. Whether the sessions' records
// fit in half the machine's memory; when they do not, it is said on `err` with the advice
// given, rather than failing when the memory runs out.
bool RecordsFit(std::uint64_t sessions, double bytesPerSession, const char* advice,
                std::ostream& err);

// The memory of a study in the Study window: the program itself, and for each side of each
// session its record, its bankroll at the fan chart's 101 checkpoints and the copies its figures
// take. Measured as the largest resident size of the window program (/usr/bin/time -v) for
// studies of 10 and 100,000 sessions, with and without the comparison (49 MB, and 787 and 801
// bytes a side), with a margin.
inline constexpr double kStudyProgramBytes = 56e6;
inline constexpr double kStudyBytesPerSide = 850;
inline constexpr double kStudyMostBytes = 200e6;
double StudyBytes(std::uint64_t sessions, std::size_t sides);
// The most sessions of that many sides a study holds within kStudyMostBytes.
std::uint64_t MostStudySessions(std::size_t sides);
// Whether a study fits in kStudyMostBytes; when it does not, it is said on `err`.
bool StudyFits(std::uint64_t sessions, std::size_t sides, std::ostream& err);

} // namespace qv::sim
