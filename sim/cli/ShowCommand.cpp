// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim show: every setting of an options file in words.

#include <algorithm>

#include "Commands.h"
#include "OptionsDescription.h"
#include "SystemFiles.h"
#include "sim/DataFolder.h"
#include "sim/OptionsCheck.h"
#include "sim/OptionsLoad.h"

namespace qv::sim {

int ShowCommand(const ShowOptions& options, std::ostream& out, std::ostream& err) {
    std::string dataDir =
        options.dataDir.empty() ? FindDataFolder(ProcessEnvironment()) : options.dataDir;
    const bool noData = dataDir.empty();
    if (noData) dataDir = InstalledDataFolder(ExecutablePath()).string();
    std::string hint;
    const std::string path = OptionsFileNamed(options.optionsFile, dataDir, hint);
    std::string error;
    const auto loaded = LoadOptionsFile(path, error);
    if (!loaded) {
        err << "quorvane-sim: " << error << "\n";
        if (!hint.empty()) err << "quorvane-sim: " << hint << "\n";
        return kExitFailure;
    }
    // The settings can still be read without a data folder; the chart is said to be missing.
    if (noData) err << "quorvane-sim: " << NoDataFolderMessage() << "\n";
    out << "Options file " << path << "\n";
    if (!loaded->note.empty()) out << "  Note: " << loaded->note << ".\n";
    DescribeSettings(out, loaded->settings, dataDir);

    const auto findings = CheckSettings(loaded->settings);
    out << "\nFindings\n";
    if (findings.empty()) out << "  none: every value is one the options window writes\n";
    constexpr std::size_t kListed = 40; // a file of random bytes has hundreds
    for (std::size_t i = 0; i < std::min(findings.size(), kListed); ++i)
        out << "  " << SeverityName(findings[i].severity) << ": " << findings[i].text << "\n";
    if (findings.size() > kListed)
        out << "  ... and " << findings.size() - kListed
            << " more: this is hardly an options file\n";
    return HasOutOfRange(findings) ? kExitFailure : kExitOk;
}

} // namespace qv::sim
