// Handing the settings of the default options file to the table.

#include "engine/Table.h"
#include "options/OptionsFile.h"
#include "options/UnitBelowZero.h"

namespace qv {

std::string Table::DataPath(const std::string& relative) const {
    return DataDir.empty() ? relative : DataDir + "/" + relative;
}

void Table::ReturnData() {
    view.ProcessMessages();
    // Settings whose unit is below zero are not dealt: the table keeps the ones it had.
    SettingsImage read = Settings;
    ReadSettingsImage(DataPath(kDefaultOptionsFile), read);
    if (const std::string why = UnitBelowZero(read); why.empty())
        Settings = read;
    else
        view.SettingsRefused(kDefaultOptionsFile, why);
    if (NormalPlay()) ShowTesterMode(); // a hand-over always leaves the table in Tester mode
    StartTest();
}

} // namespace qv
