// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-sim show: every setting in words, and what is wrong with a file that is not one.

#include <gtest/gtest.h>

#include <filesystem>

#include "../engine/TableAccess.h"
#include "SimFixture.h"
#include "engine/Table.h"

namespace qv::sim {
namespace {

using test::Sim;

// Each test gets its own scratch folder from SimTest, so Path, WriteSettings, WriteBytes and
// WriteText all put files there, and the folder is removed after the test.
class Show : public test::SimTest {};

// Checks each expected piece anywhere in the text, in any order, so a piece may be only part of a
// line. On a miss it prints the piece and the whole output.
void ExpectLines(const std::string& text, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "\n" << text;
}

TEST_F(Show, DescribesTheShippedDefaultFileInTheProgramsWords) {
    // The shipped options file read against the shipped data folder must show with status 0 and
    // end in "Findings none", with no complaint.
    const test::Outcome o = Sim({"show", test::ShippedOptions(), "--data", test::ShippedData()});
    EXPECT_EQ(o.status, 0) << o.err;
    // The strategy chart line stops at "(found in " because the folder that follows depends on
    // where the shipped data lies.
    ExpectLines(o.out, {
                           "  Number of Players                1\n",
                           "  Number of Decks                  6\n",
                           "  Deck Penetration                 75 percent, then a reshuffle\n",
                           "  Dealer Options                   Dealer Stands on all 17's\n",
                           "  Surrender Options                No Surrender\n",
                           "  Double After Split               DAS Allowed\n",
                           "  Strategy chart                   chartdata/6sdn.dat (found in ",
                           "  Starting Bankroll                In Dollars: 1000 dollars\n",
                           "  Betting Unit                     As Dollar Amount: 10 dollars\n",
                           "  Upper limit                      No Upper Limit\n",
                           "  Table Limits                     Bet Minimum 10 dollars, Bet "
                           "Maximum 250 dollars\n",
                           "    first bet                      10.00 dollars\n",
                           "  Count Blackjack as               1 Win\n",
                           "  If Money Lost in Split           Always 1 Loss\n",
                           "  Bet Tracking Reset Point at      10 units\n",
                           "  Win/loss tracking steps          none\n",
                           "  Enable Progression Testing       no\n",
                           "  Start each progression at        1 unit bet.\n",
                           "  Reset Progression after          0 shoes. (never)\n",
                           "  Default Action                   do nothing\n",
                           "  After Losses In a Row            none\n",
                           "Findings\n  none",
                       });
}

// Deck counts and penetrations out of range: show says what a table started from them deals.
TEST_F(Show, SaysWhatTheTableDealsFromAnyDeckCountAndPenetration) {
    // These are the outcomes the deal loop below can tell apart. Either CardPos is back at 0 after
    // every deal, or the shoe runs out at least once, or neither happens, which means the cut card
    // ended each shoe.
    enum class Deals { EveryDealReshuffled, ToTheShoesEnd, ToTheCutCard };
    struct Case {
        int decks, penetration;
        const char* decksWords;
        const char* penetrationWords;
        Deals deals;
    };
    // Decks of 0, 1, 9 and 255 are shown as "(the table deals 2 decks)", a 104-card shoe. For 1
    // deck at 75 percent, 75% of 52 is 39, so show names card 39 of the 104. For 9 decks, 75% of
    // 468 cards is 351, past 104, so each shoe is dealt to its end. For 8 decks at 200, the cut
    // lies past all 416 cards.
    const Case cases[] = {
        {6, 75, "6\n", "75 percent, then a reshuffle\n", Deals::ToTheCutCard},
        {4, 0, "4\n", "Continuous Shuffle\n", Deals::EveryDealReshuffled},
        {0, 75, "0 (the table deals 2 decks)\n",
         "75 percent of 0 decks is no card: the table reshuffles after every deal\n",
         Deals::EveryDealReshuffled},
        {1, 75, "1 (the table deals 2 decks)\n",
         "75 percent of 1 deck: the table reshuffles after card 39 of its 104\n",
         Deals::ToTheCutCard},
        {9, 75, "9 (the table deals 2 decks)\n",
         "75 percent: the cut card lies past the shoe's 104 cards, so the table deals each "
         "shoe to its end\n",
         Deals::ToTheShoesEnd},
        {255, 90, "255 (the table deals 2 decks)\n", "past the shoe's 104 cards",
         Deals::ToTheShoesEnd},
        {8, 200, "8\n", "past the shoe's 416 cards", Deals::ToTheShoesEnd},
    };
    // Each case overwrites decks.sav. The exit status is not checked, since out-of-range decks may
    // also raise findings.
    for (const Case& c : cases) {
        SettingsImage s = DefaultSettings();
        s[game::NumDecks] = static_cast<std::uint8_t>(c.decks);
        s[game::Penetration] = static_cast<std::uint8_t>(c.penetration);
        const test::Outcome o =
            Sim({"show", WriteSettings("decks.sav", s), "--data", test::ShippedData()});
        ExpectLines(o.out, {c.decksWords, c.penetrationWords});

        NullView view;
        // A real table is built from the same image and the shipped data, so what show says can be
        // compared with what the table actually deals.
        Table table(view, 1, s, test::ShippedData());
        // The expected shoe size is taken from show's own words, so the text and the table must
        // agree. For example, decks 9 gives 2 × 52 = 104 cards and decks 8 gives 416.
        const bool saysTwo = std::string(c.decksWords).find("deals 2 decks") != std::string::npos;
        // This is a reference, so each read after DealCards sees the shoe's current state.
        const Shoe& shoe = qv::test::Inside(table).shoe;
        EXPECT_EQ(shoe.Size(), (saysTwo ? 2 : c.decks) * 52) << c.decks;
        bool reshuffledAfterEvery = true, ranOut = false;
        // Across 400 deals the loop keeps two flags: whether CardPos was 0 after every deal, and
        // whether the shoe ever ran out.
        for (int deal = 0; deal < 400; ++deal) {
            table.DealCards();
            reshuffledAfterEvery = reshuffledAfterEvery && shoe.CardPos == 0;
            ranOut = ranOut || shoe.RanOut();
        }
        // For the ToTheCutCard cases both flags must be false.
        EXPECT_EQ(reshuffledAfterEvery, c.deals == Deals::EveryDealReshuffled) << c.decks;
        EXPECT_EQ(ranOut, c.deals == Deals::ToTheShoesEnd) << c.decks;
    }
}

TEST_F(Show, ListsTheProgressionsStepsAndTheLimitsATestStartsWith) {
    SettingsImage s = test::Martingale();
    // ULGroup 2 with the text "500" shows as a reset after winning 500 dollars. LLGroup 1 with
    // "12.5" is read as 12, and show adds a note that the text is not a whole number.
    s[game::ULGroup] = 2;
    s.SetText(game::ULDollars, "500");
    s[game::LLGroup] = 1;
    s.SetText(game::LLDollars, "12.5");
    // The tracking bytes run by count from WLAction. Offset +2 is the entry shown as "On Count of
    // +2", and action 2 with 3 units reads "increase bet by 3 units".
    s[kTrackingOffset + track::WLAction + 2] = 2;
    s[kTrackingOffset + track::WLUnits + 2] = 3;
    // No --data is passed, yet show must still succeed.
    const test::Outcome o = Sim({"show", WriteSettings("m.sav", s)});
    EXPECT_EQ(o.status, 0) << o.err;
    ExpectLines(o.out, {
                           "  Enable Progression Testing       yes\n",
                           "  After Wins In a Row:\n"
                           "    After 1 Wins In a Row          set bet to 1 units\n",
                           "    After 6 Losses In a Row        multiply bet by 2\n",
                           "  Upper limit                      Reset Test after Winning 500 "
                           "Dollars\n",
                           "  Lower limit                      Stop Test at Lower Limit of "
                           "\"12.5\" (read as 12) Dollars\n",
                           "    upper limit                    1500.00 dollars\n",
                           "    lower limit                    12.00 dollars\n",
                           "    On Count of +2                 increase bet by 3 units\n",
                           "note: the lower limit amount text \"12.5\" is not a whole number",
                       });
    // Martingale fills only the steps for 1 to 6 losses in a row, so no 7th step may be listed.
    EXPECT_EQ(o.out.find("After 7 Losses In a Row"), std::string::npos);
}

TEST_F(Show, SaysWhatIsWrongWithAFileThatIsNotAnOptionsFile) {
    const SettingsImage good = DefaultSettings();
    // This is a plain byte copy of a default image, which each case damages in its own way.
    std::vector<std::uint8_t> bytes(good.bytes.begin(), good.bytes.end());
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes; // empty name: the file is not written
        int status;
        const char* says;
    };
    std::vector<std::uint8_t> longer = bytes;
    // The file is padded to 700 bytes. It is still accepted with status 0, because only the first
    // 663 bytes are read.
    longer.resize(700, 0xAB);
    std::vector<std::uint8_t> players = bytes;
    players[0] = 9;
    std::vector<std::uint8_t> odd = bytes;
    // All three faults sit in one file, and the four odd.sav cases check that a single show
    // reports each one. A maximum of 0 under the minimum of 10 also produces the warning that bets
    // jump between $0 and $10.
    odd[43] = 0;                                     // bet maximum
    odd[kProgressionOffset + 520] = 3;               // enable byte
    odd[kTrackingOffset + track::WLAction - 20] = 9; // action at count -20
    // missing.sav is never written. empty.sav is listed with one byte, but that byte is cleared
    // before writing, so the file holds 0 bytes.
    const Case cases[] = {
        {"missing.sav", {}, 1, "the options file \"PATH\" does not exist"},
        {"empty.sav", {0}, 1, "is too short to be an options file: it holds 0 bytes"},
        {"short.sav",
         {bytes.begin(), bytes.begin() + 100},
         1,
         "it holds 100 bytes, an options file 663; it ends in the tracking settings"},
        {"longer.sav", longer, 0,
         "holds 700 bytes, more than an options file's 663: only the "
         "first 663 bytes count"},
        {"players.sav", players, 1,
         "cannot be dealt: byte 0 (Number of Players) holds 9; allowed: 1..7"},
        {"odd.sav", odd, 1, "out of range: byte 43 (Bet Maximum) holds 0; allowed: 1..250"},
        {"odd.sav", odd, 1,
         "the Bet Minimum (10) is above the Bet Maximum (0): the table cuts a bet above the "
         "maximum to $0 and raises one below the minimum to $10, so the bets jump between $0 "
         "and $10"},
        {"odd.sav", odd, 1, "byte 658 (Enable Progression Testing) holds 3; allowed: 0 or 7"},
        {"odd.sav", odd, 1, "byte 50 (win/loss action at count -20) holds 9"},
    };
    for (const Case& c : cases) {
        std::string path = Path(c.name);
        if (std::string(c.name) != "missing.sav") {
            std::vector<std::uint8_t> b = c.bytes;
            if (std::string(c.name) == "empty.sav") b.clear();
            WriteBytes(c.name, b);
        }
        // These show runs pass no --data.
        const test::Outcome o = Sim({"show", path});
        EXPECT_EQ(o.status, c.status) << c.name;
        std::string says = c.says;
        // The missing-file message quotes the full scratch path, so the PATH placeholder is
        // swapped for it before searching.
        if (const auto at = says.find("PATH"); at != std::string::npos) says.replace(at, 4, path);
        // The expected words are searched in out and err together, so the test does not depend on
        // which stream they land on.
        EXPECT_NE((o.out + o.err).find(says), std::string::npos) << c.name << "\n"
                                                                 << o.out << o.err;
    }
}

// A chart file that is not whole, or holds a letter its row may not hold, is not "found".
TEST_F(Show, SaysThatADamagedChartIsNotPlayedBy) {
    std::filesystem::create_directories(Path("data/chartdata"));
    // A 6sdn.dat of 100 'S' bytes is written into a data folder of the test's own. A chart must be
    // 280 bytes, so show reports it as DAMAGED instead of found.
    WriteText("data/chartdata/6sdn.dat", std::string(100, 'S'));
    // The shipped options name chartdata/6sdn.dat, so they pick up the damaged copy.
    const test::Outcome o = Sim({"show", test::ShippedOptions(), "--data", Path("data")});
    EXPECT_NE(o.out.find("  Strategy chart                   chartdata/6sdn.dat (DAMAGED in " +
                         Path("data") +
                         ": it holds 100 bytes, a chart 280; the table will not play by it)\n"),
              std::string::npos)
        << o.out;
}

// A unit below zero would bet negative amounts (a win costs, a loss pays): show says the
// options window refuses it, and run will not deal it. A unit of 0 is the table's to handle.
TEST_F(Show, AUnitBelowZeroIsRefused) {
    struct Case {
        const char* text;
        int percent;
        const char* says; // empty: not refused
    };
    // A percent byte of 1 makes the text a percentage. "-.1" reads as -0.1 percent, and " -12x"
    // reads as -12, with the leading space and trailing junk ignored. "0" and "-0" are not below
    // zero, so they are not refused.
    const Case cases[] = {
        {"-5", 0, "\"-5\" is a unit below zero (-5 dollars); the options window refuses it"},
        {"-.1", 1, "\"-.1\" is a unit below zero (-0.1 percent)"},
        {" -12x", 0, "\" -12x\" is a unit below zero (-12 dollars)"},
        {"0", 0, ""},
        {"-0", 0, ""},
    };
    for (const Case& c : cases) {
        SettingsImage s = DefaultSettings();
        s[game::BetUnit] = static_cast<std::uint8_t>(c.percent);
        s.SetText(game::BetUnitText, c.text);
        const std::string file = WriteSettings("unit.sav", s);
        // The same file goes to both show and a short seeded run, so the refusal can be checked in
        // both commands.
        const test::Outcome show = Sim({"show", file, "--data", test::ShippedData()});
        const test::Outcome run =
            Sim({"run", file, "--data", test::ShippedData(), "--deals", "10", "--seed", "1"});
        // In a case that is not refused, show must not mention "below zero" and run must exit 0.
        if (*c.says == 0) {
            EXPECT_EQ(show.out.find("below zero"), std::string::npos) << c.text << show.out;
            EXPECT_EQ(run.status, 0) << c.text << run.err;
            continue;
        }
        // In a refused case, show exits 1 and puts the reason after "cannot be dealt: the Betting
        // Unit text ". Run exits 1 with the refusal on err and prints nothing on out.
        EXPECT_EQ(show.status, 1) << c.text;
        EXPECT_NE(show.out.find(std::string("cannot be dealt: the Betting Unit text ") + c.says),
                  std::string::npos)
            << c.text << "\n"
            << show.out;
        EXPECT_EQ(run.status, 1) << c.text;
        EXPECT_NE(run.err.find("these settings cannot be dealt"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace qv::sim
