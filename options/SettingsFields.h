// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every field of the four settings records, once: where it lies in its record (and so in the
// 663-byte settings image and in an options file), how many entries it holds, the values the
// settings windows write, its value in the settings of a first test, and the words the windows
// label it with. The accessors, the default settings, the simulator's range check and its
// description of a file, and the ranges of the windows' spin buttons all read these tables.

#include <array>
#include <span>

namespace qv {

struct SettingsField {
    int offset;      // of entry 0, from the start of the record
    int minimum = 0; // the values the windows write; a text has none
    int maximum = 0;
    int initial = 0; // in the settings of a first test
    const char* label = "";
    const char* initialText = nullptr; // a text field: eight bytes, seven characters and a zero
    int first = 0;                     // a table's entries are offset + first .. offset + last
    int last = 0;
    // What a value outside the range comes to in the table, for the simulator's check.
    const char* outside = "";

    // A field stands for its offset wherever an offset is wanted: s[game::NumPlayers].
    constexpr operator int() const { return offset; }
    constexpr bool IsText() const { return initialText != nullptr; }
    constexpr int Entries() const { return last - first + 1; }
};

// A record: where it lies in the settings image, its size and its fields.
struct SettingsRecord {
    const char* name;
    int offset;
    int size;
    std::span<const SettingsField* const> fields;
};

inline constexpr int kTextSize = 8; // seven characters and a zero

// The game options, bytes 0..43.
namespace game {
inline constexpr SettingsField NumPlayers{
    .offset = 0, .minimum = 1, .maximum = 7, .initial = 1, .label = "Number of Players"};
inline constexpr SettingsField NumDecks{
    .offset = 1, .minimum = 2, .maximum = 8, .initial = 6, .label = "Number of Decks"};
// Percent of the shoe dealt before the reshuffle; 0 = continuous shuffle.
inline constexpr SettingsField Penetration{
    .offset = 2, .minimum = 50, .maximum = 90, .initial = 75, .label = "Deck Penetration"};
inline constexpr SettingsField DlrOptions{
    .offset = 3,
    .maximum = 1,
    .label = "Dealer Options",
    .outside = "the table takes any value but 0 as 1, the options window as 0"}; // 1 = hits soft 17
inline constexpr SettingsField SurrOptions{
    .offset = 4,
    .maximum = 1,
    .label = "Surrender Options",
    .outside = "the table takes any value but 0 as 1, the options window as 0"}; // 1 = late
inline constexpr SettingsField DAS{
    .offset = 5,
    .maximum = 1,
    .label = "Double After Split",
    .outside = "the table takes any value but 0 as 1, the options window as 0"}; // 1 = not allowed
inline constexpr SettingsField BankRollIn{
    .offset = 6,
    .maximum = 1,
    .label = "Starting Bankroll",
    .outside = "the table reads it as dollars, the options window as units"}; // 1 = in units
inline constexpr SettingsField BankRollText{
    .offset = 7, .label = "Starting Bankroll", .initialText = "1000"};
inline constexpr SettingsField BetUnit{
    .offset = 15,
    .maximum = 1,
    .label = "Betting Unit",
    .outside = "read as a percent of the bankroll"}; // 1 = percent of the bankroll
inline constexpr SettingsField BetUnitText{
    .offset = 16, .label = "Betting Unit", .initialText = "10"};
inline constexpr SettingsField ULGroup{
    .offset = 24,
    .maximum = 2,
    .label = "upper limit",
    .outside = "the table sets no upper limit, the options window reads it as a reset"};
inline constexpr SettingsField ULDollars{
    .offset = 25, .label = "upper limit amount", .initialText = "0"};
inline constexpr SettingsField LLGroup{
    .offset = 33,
    .maximum = 2,
    .label = "lower limit",
    .outside = "the table sets no lower limit, the options window reads it as a reset"};
inline constexpr SettingsField LLDollars{
    .offset = 34, .label = "lower limit amount", .initialText = "0"};
inline constexpr SettingsField BetLLim{
    .offset = 42, .maximum = 100, .initial = 10, .label = "Bet Minimum"};
inline constexpr SettingsField BetULim{
    .offset = 43, .minimum = 1, .maximum = 250, .initial = 250, .label = "Bet Maximum"};

inline constexpr std::array<const SettingsField*, 16> kFields = {
    &NumPlayers, &NumDecks,     &Penetration, &DlrOptions,  &SurrOptions, &DAS,
    &BankRollIn, &BankRollText, &BetUnit,     &BetUnitText, &ULGroup,     &ULDollars,
    &LLGroup,    &LLDollars,    &BetLLim,     &BetULim};
} // namespace game

// The special combinations, bytes 44..49: 0 counts once, any other value twice.
namespace special {
inline constexpr const char* kCountsTwice = "counts twice, as any value but 0 does";
inline constexpr SettingsField BJCount{
    .offset = 0, .maximum = 2, .label = "Count Blackjack as", .outside = kCountsTwice};
// A copy of BJCount, written and never read.
inline constexpr SettingsField BJCountCopy{.offset = 1, .maximum = 255, .label = ""};
inline constexpr SettingsField DWCount{
    .offset = 2, .maximum = 2, .label = "Count Double Win as", .outside = kCountsTwice};
inline constexpr SettingsField DLCount{
    .offset = 3, .maximum = 2, .label = "Count Double Loss as", .outside = kCountsTwice};
inline constexpr SettingsField SWCount{
    .offset = 4, .maximum = 2, .label = "If Money Won in Split", .outside = kCountsTwice};
inline constexpr SettingsField SLCount{
    .offset = 5, .maximum = 2, .label = "If Money Lost in Split", .outside = kCountsTwice};
inline constexpr int Size = 6;

inline constexpr std::array<const SettingsField*, 6> kFields = {&BJCount, &BJCountCopy, &DWCount,
                                                                &DLCount, &SWCount,     &SLCount};
} // namespace special

// The tracking settings, bytes 50..137.
namespace track {
// The bet action taken at each win/loss count -20..+20: entry c at offset 20 + c.
inline constexpr SettingsField WLAction{.offset = 20,
                                        .maximum = 6,
                                        .label = "win/loss action",
                                        .first = -20,
                                        .last = 20,
                                        .outside = "does nothing"};
// Its amount in whole units; entry -20 shares its byte with the action at +20.
inline constexpr SettingsField WLUnits{
    .offset = 60, .maximum = 20, .label = "win/loss units", .first = -19, .last = 20};
inline constexpr SettingsField BetCeiling{
    .offset = 81, .minimum = 1, .maximum = 200, .initial = 10, .label = "Bet Tracking Reset Point"};
inline constexpr SettingsField BTEnable{
    .offset = 82, .maximum = 1, .label = "Bet Tracking Enabled", .outside = "on"};
inline constexpr SettingsField RoundOff{
    .offset = 83, .maximum = 1, .label = "Round Off Bets for Tracking", .outside = "on"};
inline constexpr SettingsField WLEnable{
    .offset = 84, .maximum = 1, .label = "Win/Loss Tracking Enabled", .outside = "on"};
inline constexpr SettingsField WLResetOn{
    .offset = 85, .maximum = 1, .label = "Reset Win/Loss Tracking", .outside = "on"};
inline constexpr SettingsField WLReset{
    .offset = 86, .minimum = 1, .maximum = 10, .initial = 1, .label = "win/loss reset shoes"};
inline constexpr SettingsField WLUnitsPos{
    .offset = 87, .minimum = 1, .maximum = 20, .initial = 1, .label = "units spin button position"};
inline constexpr int Size = 88;

inline constexpr std::array<const SettingsField*, 9> kFields = {&WLAction,  &WLUnits,  &BetCeiling,
                                                                &BTEnable,  &RoundOff, &WLEnable,
                                                                &WLResetOn, &WLReset,  &WLUnitsPos};
} // namespace track

// The progression, bytes 138..662. Amounts are in half units.
namespace prog {
// The step for i wins and j losses in the sequence, entry i * 10 + j (1..99).
inline constexpr SettingsField WLAction{.offset = 0,
                                        .maximum = 6,
                                        .label = "action",
                                        .first = 1,
                                        .last = 99,
                                        .outside = "does nothing"};
inline constexpr SettingsField WLAmount{
    .offset = 100, .maximum = 20, .label = "amount", .first = 1, .last = 99};
inline constexpr SettingsField WLEndSeq{.offset = 200,
                                        .maximum = 1,
                                        .label = "EndSequence",
                                        .first = 1,
                                        .last = 99,
                                        .outside = "ends the sequence"};
// 1 counts the sequence as a winning progression, 2 as a losing one.
inline constexpr SettingsField WLKind{.offset = 300,
                                      .maximum = 2,
                                      .label = "progression kind",
                                      .first = 1,
                                      .last = 99,
                                      .outside = "ends the sequence without counting it"};
inline constexpr SettingsField Unused{
    .offset = 400, .maximum = 0, .label = "unused byte", .outside = "never read"};
// The four ten-step tables. Step n (1..10) of the table at base: action at base + n, amount at
// base + 10 + n, EndSeq at base + 20 + n.
inline constexpr SettingsField WinsInRow{
    .offset = 400, .maximum = 6, .label = "wins in a row", .first = 1, .last = 10};
inline constexpr SettingsField LossesInRow{
    .offset = 430, .maximum = 6, .label = "losses in a row", .first = 1, .last = 10};
inline constexpr SettingsField WinningProgs{
    .offset = 460, .maximum = 6, .label = "winning progressions", .first = 1, .last = 10};
inline constexpr SettingsField LosingProgs{
    .offset = 490, .maximum = 6, .label = "losing progressions", .first = 1, .last = 10};
// 7 = on. It is also the EndSeq byte of losing-progression step 10.
inline constexpr SettingsField ProgEnable{.offset = 520,
                                          .maximum = 7,
                                          .label = "Enable Progression Testing",
                                          .outside = "progressions are on"};
inline constexpr SettingsField DefaultAction{
    .offset = 521, .maximum = 6, .label = "Default Action", .outside = "does nothing"};
inline constexpr SettingsField DefOption{
    .offset = 522, .maximum = 20, .label = "Default Action amount"};
inline constexpr SettingsField ProgReset{
    .offset = 523, .maximum = 10, .label = "Reset Progression after"};
inline constexpr SettingsField StartBet{
    .offset = 524, .maximum = 10, .initial = 1, .label = "Start each progression at"};
inline constexpr int Size = 525;

// The amount and EndSeq entries of a ten-step table, beside its actions; their ranges are a
// combination step's.
inline constexpr int kStepAmount = 10;
inline constexpr int kStepEndSeq = 20;

inline constexpr std::array<const SettingsField*, 4> kStepTables = {&WinsInRow, &LossesInRow,
                                                                    &WinningProgs, &LosingProgs};
inline constexpr std::array<const SettingsField*, 6> kFields = {
    &Unused, &ProgEnable, &DefaultAction, &DefOption, &ProgReset, &StartBet};
} // namespace prog

inline constexpr int kGameOffset = 0;
inline constexpr int kSpecialOffset = 44;
inline constexpr int kTrackingOffset = 50;
inline constexpr int kProgressionOffset = 138;
inline constexpr int kSettingsSize = 663;

inline constexpr std::array<SettingsRecord, 4> kRecords = {{
    {"game options", kGameOffset, 44, game::kFields},
    {"special combinations", kSpecialOffset, special::Size, special::kFields},
    {"tracking settings", kTrackingOffset, track::Size, track::kFields},
    {"progression settings", kProgressionOffset, prog::Size, prog::kFields},
}};

} // namespace qv
