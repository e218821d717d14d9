// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "engine/NumberFormat.h"
#include "engine/WholeNumber.h"

namespace qv {
namespace {

// Leading spaces, a sign, decimal digits, and hex after "$", "x" or "0x" are all taken, the sign
// going before the "$": "-$10" is -16. The lowest int is written -2147483647 - 1 because
// 2147483648 alone is not an int.
TEST(WholeNumber, StrictConversionAcceptsSignedDecimalAndDollarHex) {
    EXPECT_EQ(StrToInt("75"), 75);
    EXPECT_EQ(StrToInt("-12"), -12);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("$1F"), 31);
    EXPECT_EQ(StrToInt("-$10"), -16);
    EXPECT_EQ(StrToInt("  70"), 70);
    EXPECT_EQ(StrToInt("x1f"), 31);
    EXPECT_EQ(StrToInt("0x10"), 16);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

// Each text must throw ConversionError quoting it: trailing spaces, a bare sign or prefix, a
// non-hex digit, a point or exponent, one past the int maximum. A return instead of a throw
// records a failure naming the text.
TEST(WholeNumber, AnythingElseRaisesTheConversionError) {
    for (const char* bad :
         {"", "  ", "5 ", "7.5", "abc", "-", "$", "$G", "0x", "2147483648", "1e3"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

// These read the number at the start and drop the rest, giving 0 where none starts: "2.5" is 2,
// "-50x" is -50.
TEST(WholeNumber, SettingsTextsAreReadLeniently) {
    EXPECT_EQ(LeadingInteger("  1000"), 1000);
    EXPECT_EQ(LeadingInteger("2.5"), 2);
    EXPECT_EQ(LeadingInteger("-50x"), -50);
    EXPECT_EQ(LeadingInteger("abc"), 0);
    EXPECT_EQ(LeadingInteger(""), 0);
    EXPECT_DOUBLE_EQ(LeadingDecimal(".1"), 0.1);
    EXPECT_DOUBLE_EQ(LeadingDecimal(" 2.25%"), 2.25);
    EXPECT_DOUBLE_EQ(LeadingDecimal("-1"), -1.0);
    EXPECT_DOUBLE_EQ(LeadingDecimal("."), 0.0);
}

// The value is written with six decimals and then cut, not rounded: 1.9999996f already reads
// 2.000000, so it gives "$2.00", while -3.456 is cut to "$-3.45". A first argument of 3 adds "$"
// before the sign and keeps two places; 5 keeps four.
TEST(NumberFormat, MoneyFormatCutsAfterTheDecimalPoint) {
    EXPECT_EQ(FormatTotals(3, 0.0f), "$0.00");
    EXPECT_EQ(FormatTotals(3, 12.5f), "$12.50");
    EXPECT_EQ(FormatTotals(3, -3.456f), "$-3.45");
    EXPECT_EQ(FormatTotals(3, -12.5f), "$-12.50");
    EXPECT_EQ(FormatTotals(3, 1.9999996f), "$2.00");
    EXPECT_EQ(FormatTotals(5, 0.123456f), "0.1234");
    EXPECT_EQ(FormatTotals(5, -0.0125f), "-0.0125");
    // A decimal point beyond the 17th character leaves the text uncut.
    EXPECT_EQ(FormatTotals(3, 1e20f), "$100000002004087734272.000000");
}

// Negative zero loses its sign, and FormatG writes as printf's %g does: six significant digits,
// then exponent form, so 1234567 is "1.23457e+06".
TEST(NumberFormat, GeneralFormatIsShortest) {
    EXPECT_EQ(FormatGeneral(1000.0), "1000");
    EXPECT_EQ(FormatGeneral(987.5), "987.5");
    EXPECT_EQ(FormatGeneral(-12.25), "-12.25");
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatGeneral(-0.0), "0");
    EXPECT_EQ(FormatGeneral(0.1f), "0.1");
    EXPECT_EQ(FormatGeneral(2.5f), "2.5");
    EXPECT_EQ(FormatG(1.0), "1");
    EXPECT_EQ(FormatG(0.5), "0.5");
    EXPECT_EQ(FormatG(1234567.0), "1.23457e+06");
}

} // namespace
} // namespace qv
