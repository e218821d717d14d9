#include "Table.h"

#include "HandTotals.h"

namespace qv {

Table::Table(TableView& v, std::uint64_t seed, const SettingsImage& settings, std::string dataDir)
    : view(v), Settings(settings), shoe(seed), DataDir(std::move(dataDir)) {
    StartTest();
}

void Table::ShuffleAndStart() {
    for (int i = 0; i < 3; ++i)
        Shuffle();
}

void Table::DrawCard(int slot) {
    CardTable[slot] = shoe.Draw().rank;
    if (GraphicsOn()) {
        GetImage(slot);
        UpDateJpgs();
    }
}

void Table::Shuffle1Click() {
    for (int i = 0; i < 3; ++i)
        Shuffle();
    shoe.CardPos = 0;
    if (!view.LoadBackground(BackgroundFile.data())) return;
    view.ProcessMessages();
    for (Ctl c :
         {Ctl::dealer, Ctl::Label1, Ctl::Label4, Ctl::newwinnings, Ctl::counter1, Ctl::test8})
        view.SetCaption(c, "");
    view.SetVisible(Ctl::Panel2, false);
    Vanish();
    view.ProcessMessages();
}

int Table::AddTotal(int rowStart) {
    return qv::AddTotal(&CardTable[rowStart], SoftAces);
}

signed char Table::AddNonAces(int rowStart) const {
    return qv::AddNonAces(&CardTable[rowStart]);
}

} // namespace qv
