// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim systems: the betting systems that run, show and compare take by name.

#include "Commands.h"
#include "SystemFiles.h"
#include "sim/RunSetup.h"
#include "sim/TextWrap.h"

namespace qv::sim {

int SystemsCommand(const SystemsOptions& options, std::ostream& out, std::ostream& err) {
    std::string dataDir;
    // The command fails when no data folder can be found.
    if (!FindDataFolder(options.dataDir, dataDir, err)) return kExitFailure;
    const std::vector<SystemFile> systems = ListSystems(dataDir);
    const std::size_t width = OutputWidth();
    const std::string folder = SystemsFolder(dataDir);
    // An empty list fails the command and names the folder that was searched.
    if (systems.empty()) {
        err << "quorvane-sim: no betting system in \"" << folder << "\"\n";
        return kExitFailure;
    }
    out << WrapText("Betting systems in " + folder +
                        ". Each is an options file; run, show and compare take it by name, "
                        "for example: quorvane-sim run martingale",
                    width)
        << "\n\n";
    // The width of the name column; each description goes into the rest of the output width.
    constexpr std::size_t kColumn = 27;
    for (const SystemFile& system : systems)
        out << Columns("  " + system.name,
                       system.description.empty() ? "An options file of your own."
                                                  : system.description,
                       kColumn, width);
    return kExitOk;
}

} // namespace qv::sim
