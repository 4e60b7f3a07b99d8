/*
 * Checks the masks that lay out numbers and texts: building a mask from a width, printing a number
 * through it, reading the text back, and fitting free text to a pattern. Printing and reading must
 * agree on places, so a number that prints as asterisks for lack of a digit or sign place is
 * refused when read. Failed reads give no value, while failed prints fill the width.
 */
#include "platform/text/NumberMask.h"

#include <gtest/gtest.h>

using namespace orlex::text;

namespace {
Decimal dec(const char* text) { return *Decimal::parse(text); }
}

TEST(NumberMask, Builders) {
    // The third character kinds tried here, "0", a blank and an empty text, all mean no decimals.
    EXPECT_EQ(getimk(14, "0"), std::string(14, '9'));
    EXPECT_EQ(getimk(14, " "), std::string(14, '9'));
    EXPECT_EQ(getimk(14, ""), std::string(14, '9'));
    // The point counts towards the width: 11 digits + 1 + 2 = 14.
    EXPECT_EQ(getimk(14, "2"), std::string(11, '9') + ".99");
    EXPECT_EQ(getimk(14, "4"), std::string(9, '9') + ".9999");
    EXPECT_EQ(getpiccomma(14, 0), "99,999,999,999");
    EXPECT_EQ(getpiccomma(14, 2), "999,999,999.99");
    // The mask may be one character longer than the width asked: 11 gives 12 characters here, and
    // 12 gives 13 in the last check.
    EXPECT_EQ(getpiccomma(11, 2), "9,999,999.99");
    EXPECT_EQ(getpiccomma(12, 9), "9,999.9999999");  // at most 7 decimals
}

TEST(NumberMask, FormatsWithGroupingAndDecimals) {
    struct Case { const char* n; const char* mask; const char* text; };
    // The text is as long as its mask. Separators left of the first digit turn into blanks, the
    // minus stands directly before that digit, and it needs a place of its own: -999 does not fit
    // "999".
    const Case cases[] = {
        {"1234567.5", "99,999,999.99", " 1,234,567.50"},
        {"-1234.567", "99,999,999.99", "    -1,234.57"},
        {"-123", "99,999,999.99", "      -123.00"},
        {"0.5", "9,999.99", "    0.50"},
        {"0", "99999", "    0"},
        {"12345", "9,999", "*****"},
        {"-999", "999", "***"},
        {"1000", "9,999", "1,000"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatMask(dec(c.n), c.mask), c.text) << c.n << " " << c.mask;
}

// A width of 10 with 2 decimals holds 7 whole digits and so takes 12 characters.
TEST(NumberMask, GetcommaRightAlignsInTheWidthWithItsSeparators) {
    struct Case { const char* n; int width, decimals; const char* text; };
    // The width leaves out the separators: 5 without decimals yields six characters, "   999". The
    // last row has eight whole digits where seven fit, and the asterisks fill all 12 characters.
    const Case cases[] = {
        {"1234567.5", 10, 2, "1,234,567.50"},
        {"1234.567", 10, 2, "    1,234.57"},
        {"-1234", 10, 0, "      -1,234"},
        {"999", 5, 0, "   999"},
        {"1000", 5, 0, " 1,000"},
        {"0", 4, 0, "   0"},
        {"12345678", 10, 2, "************"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getcomma(dec(c.n), c.width, c.decimals), c.text) << c.n << " " << c.width << "," << c.decimals;
    }
}

TEST(NumberMask, ReadsNumbersBack) {
    EXPECT_EQ(parseMask(" 1,234,567.50", "99,999,999.99"), dec("1234567.5"));
    EXPECT_EQ(parseMask("    -1,234.57", "99,999,999.99"), dec("-1234.57"));
    // Blank input reads as zero, not as a failure.
    EXPECT_EQ(parseMask("   ", "999.99"), Decimal());
    // Extra decimals are refused rather than rounded, so no typed digit is lost silently.
    EXPECT_FALSE(parseMask("1.234", "999.99"));   // more decimals than the mask
    EXPECT_FALSE(parseMask("1000", "999.99"));    // whole part too long
    EXPECT_FALSE(parseMask("-999", "999"));       // no place for the sign
    EXPECT_FALSE(parseMask("12a", "999"));
}

TEST(NumberMask, TextMasksAllowBlanksInDigitPlaces) {
    // Short input is filled with blanks on the right to the mask's length, here from 9 to 11
    // characters.
    EXPECT_EQ(fitTextMask("    1-100", "99999-99999"), "    1-100  ");
    EXPECT_EQ(fitTextMask("00001-00100", "99999-99999"), "00001-00100");
    EXPECT_EQ(fitTextMask("", "99999-99999"), std::nullopt);  // the fixed "-" is missing
    // Unlike the empty text above, this one has its "-" in the sixth place, so blanks in all the
    // digit places are accepted.
    EXPECT_EQ(fitTextMask("     -     ", "99999-99999"), "     -     ");
    EXPECT_FALSE(fitTextMask("0000a-00100", "99999-99999"));
    EXPECT_FALSE(fitTextMask("00001/00100", "99999-99999"));
    // One character too many is refused, not cut.
    EXPECT_FALSE(fitTextMask("00001-001001", "99999-99999"));
    // A "!" place turns a small letter into a capital, so the result can differ from the input by
    // more than padding.
    EXPECT_EQ(fitTextMask("ab-1", "!!-9"), "AB-1");
    EXPECT_FALSE(fitTextMask("1b", "AN"));
}
