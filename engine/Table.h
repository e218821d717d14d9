#pragma once
// One blackjack table: the shoe, the card table, the deal and player 1's money.
//
// A table is a self-contained object; many can run at once. Its state keeps the names the
// rest of the system uses for it (CardTable, CardPos, HandResult, AutoRunning ...).

#include <array>
#include <cstdint>
#include <string_view>

#include "../options/SettingsImage.h"
#include "Shoe.h"
#include "TableView.h"

namespace qv {

inline constexpr int kSlots = 290;
inline constexpr int kDealerRow = 280; // first slot of the dealer's row; 280 is the up-card

class Table {
public:
    Table(TableView& view, std::uint64_t seed, const SettingsImage& settings = DefaultSettings());

    // --- deal driver ---
    // The Deal button. nowSeconds is a monotonic clock in whole seconds. Returns false when
    // the click was refused (automatic run, same second, background picture missing).
    bool DealNowClick(std::int64_t nowSeconds);
    // One complete deal, from the first card to the settled money.
    void DealCards();
    // The start-up shuffle, before the table is first shown.
    void ShuffleAndStart();
    // Prepares a test from Settings: cut card, bankroll, bet, shoe refilled and shuffled.
    void StartTest();

    // --- shoe and cards ---
    void DrawCard(int slot);
    void Shuffle() { shoe.Shuffle(); }
    void ResetDeck() { shoe.ResetDeck(); }
    // The "Shuffle Now" menu command.
    void Shuffle1Click();

    // --- hand totals (sets SoftAces) ---
    int AddTotal(int rowStart);
    signed char AddNonAces(int rowStart) const;

    // --- play of the hands ---
    void PlayRemainingCards(int slot);
    void DealerPlays();
    void AdjustWinnings();

    // --- display ---
    void GetImage(int slot);
    void UpDateJpgs();
    void Vanish();
    bool NormalPlay() const { return BackgroundFile[2] == '2'; }
    bool GraphicsOn() const { return AutoRunning == 0; }

    TableView& view;
    SettingsImage Settings;
    Shoe shoe;

    std::array<char, kSlots> CardTable{};
    int CutCard = 0;
    signed char ShoeCount = 0;
    int CurSlot = 0;
    char HandAction = 0;
    signed char DealerTotal = 0;
    signed char SoftAces = 0;
    std::array<float, 4> HandResult{};
    std::array<char, 4> EndAction{};
    std::array<char, 4> EndSlot{};
    int SplitSource = 0;
    signed char AutoRunning = 0;
    int AutoBtnTag = 0;
    double HandsDealt = 0;
    std::int64_t LastDealTime = INT64_MIN / 2;
    int CardX = 0;
    int CardY = 0;
    std::array<char, 8> BackgroundFile{'b', 'g', '1', '.', 'j', 'p', 'g', 0};

    // player 1's money and counters
    double BankRoll = 0;
    double StartBankRoll = 0;
    double TotalWagered = 0;
    float CurrentBet = 0;
    int WinCount = 0;
    int LossCount = 0;
    int WinStreak = 0;
    int LossStreak = 0;
    int WinLossCount = 0;
    float BetTrackCount = 0;
    bool WLOn = false;
    bool BTOn = false;
    bool WLShoeReset = false;

private:
    void ShowTrackingPanel();
    void ShowPerHand();
};

} // namespace qv
