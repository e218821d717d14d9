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
    if (NormalPlay()) {
        view.SetChecked(MenuItem::Tester1, true);
        view.SetChecked(MenuItem::NormalPlay1, false);
        view.SetEnabled(MenuItem::Quick1, true);
        BackgroundFile[2] = '1';
        view.LoadBackground(BackgroundFile.data());
        view.SetVisible(Ctl::nextbet, false);
    }
    StartTest();
}

} // namespace qv
