/*
 * Checks the decimal number type: parsing, printing, rounding, division and conversion from
 * doubles. Halves go away from zero on either side of it, and at most eight decimals are kept, so
 * the cases sit on those two limits.
 */
#include "platform/text/Decimal.h"

#include <gtest/gtest.h>

using orlex::text::Decimal;

namespace {
// The text must parse, since the optional is not tested.
Decimal D(const char* s) { return *Decimal::parse(s); }
}

TEST(Decimal, ParsesAndPrints) {
    struct Case { const char* in; const char* shortest; int decimals; const char* fixed; };
    // Each row gives the text without a decimal count and then with one. In the last row the ninth
    // decimal is rounded even in the short form: 0.123456789 becomes 0.12345679.
    const Case cases[] = {
        {"12.5", "12.5", 1, "12.5"},
        {"-0.5", "-0.5", 0, "-1"},
        {"1.005", "1.005", 2, "1.01"},
        {"-1.005", "-1.005", 2, "-1.01"},
        {" 100 ", "100", 2, "100.00"},
        {".25", "0.25", 1, "0.3"},
        {"999999999.9999", "999999999.9999", 4, "999999999.9999"},
        {"0.123456789", "0.12345679", 8, "0.12345679"},
    };
    for (const auto& c : cases) {
        auto v = Decimal::parse(c.in);
        ASSERT_TRUE(v) << c.in;
        EXPECT_EQ(v->toString(), c.shortest) << c.in;
        EXPECT_EQ(v->toString(c.decimals), c.fixed) << c.in;
    }
    // A lone sign, a second point and trailing letters refuse the whole text; no leading part is
    // taken.
    for (const char* bad : {"", "abc", "1.2.3", "-", "12a"}) EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(Decimal, RoundingModesAndDivision) {
    EXPECT_EQ(D("2.5").rounded(0), D("3"));
    EXPECT_EQ(D("-2.5").rounded(0), D("-3"));
    EXPECT_EQ(D("2.49999").rounded(0), D("2"));
    // Truncation goes towards zero (-2.7 to -2), while floor below goes down (-2.1 to -3).
    EXPECT_EQ(D("-2.7").truncated(0), D("-2"));
    EXPECT_EQ(D("-2.1").floor(0), D("-3"));
    EXPECT_EQ(D("2.1").ceil(0), D("3"));
    EXPECT_EQ(Decimal(1000).div(3, 0), Decimal(333));
    EXPECT_EQ(Decimal(2).div(3, 4), D("0.6667"));
    EXPECT_EQ(Decimal(-2).div(3, 4), D("-0.6667"));
    EXPECT_EQ(Decimal(2).divTruncated(3, 4), D("0.6666"));
    EXPECT_EQ(D("1.5") * D("1.5"), D("2.25"));
    // The exact product is 0.000000005, half a unit of the eighth place, so it rounds up instead
    // of vanishing.
    EXPECT_EQ(D("0.00000001") * D("0.5"), D("0.00000001"));  // half away at the last place
    EXPECT_THROW((void)Decimal(1).div(0), std::domain_error);
    EXPECT_EQ(Decimal::fromDouble(0.1, 4), D("0.1"));
    // The double lies slightly below 2.675, so rounding its binary value would give 2.67.
    EXPECT_EQ(Decimal::fromDouble(2.675, 2), D("2.68"));  // the text 2.675, not its binary neighbour
    EXPECT_EQ(Decimal::fromScaled(12345, 2), D("123.45"));
    EXPECT_EQ(D("-123.45").integerDigits(), 3);
    // A zero before the point counts as no whole digit.
    EXPECT_EQ(D("0.5").integerDigits(), 0);
}
