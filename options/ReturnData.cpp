// Handing the settings of the default options file to the table.

#include "engine/Table.h"
#include "options/OptionsFile.h"

namespace qv {

std::string Table::DataPath(const std::string& relative) const {
    return DataDir.empty() ? relative : DataDir + "/" + relative;
}

void Table::ReturnData() {
    view.ProcessMessages();
    ReadSettingsImage(DataPath(kDefaultOptionsFile), Settings);
    if (NormalPlay()) ShowTesterMode(); // a hand-over always leaves the table in Tester mode
    StartTest();
}

} // namespace qv
