// SPDX-License-Identifier: GPL-3.0-or-later
// Handing the settings of the default options file to the table.

#include "engine/Table.h"
#include "options/OptionsFile.h"

namespace qv {

std::string Table::DataPath(const std::string& relative) const {
    return DataDir.empty() ? relative : DataDir + "/" + relative;
}

void Table::ReturnData() {
    view.ProcessMessages();
    // Settings whose unit is below zero are not dealt: the table keeps the ones it had.
    SettingsImage read = setup_.settings;
    ReadSettingsImage(DataPath(kDefaultOptionsFile), read);
    if (TestSetup setup = TestSetup::Of(read); setup.Dealable())
        setup_ = std::move(setup);
    else
        view.SettingsRefused(kDefaultOptionsFile, setup.refusal);
    if (NormalPlay()) ShowTesterMode(); // a hand-over always leaves the table in Tester mode
    StartTest();
}

} // namespace qv
