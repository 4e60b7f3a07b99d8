/*
 * Checks the string functions by tables of input and expected text, with Chinese characters mixed
 * in because widths and positions count Big5 bytes while the strings hold UTF-8. The edge cases
 * are those where a two-byte character straddles a limit, where a number does not fit, and where
 * blanks do or do not count.
 */
#include "platform/text/StringFunctions.h"

#include <gtest/gtest.h>

using namespace orlex::text;

namespace {
Decimal dec(const char* text) { return *Decimal::parse(text); }
}

TEST(StringFunctions, StrFormatsRightAlignedAndRounded) {
    struct Case { const char* n; int width, decimals; const char* text; };
    // The sign is dropped when the rounded value is zero: -0.4 gives "  0". The last row needs
    // four characters for "1.50", so both places become asterisks.
    const Case cases[] = {
        {"12.5", 5, 1, " 12.5"}, {"100000", 5, 0, "*****"}, {"-2.5", 4, 0, "  -3"},
        {"0.125", 5, 2, " 0.13"}, {"7", 10, 0, "         7"}, {"99999", 5, 0, "99999"},
        {"-0.4", 3, 0, "  0"}, {"1.5", 2, 2, "**"},
    };
    for (const auto& c : cases) EXPECT_EQ(str(dec(c.n), c.width, c.decimals), c.text) << c.n;
    // Relies on the default width of 10 and no decimals.
    EXPECT_EQ(str(42), "        42");
}

TEST(StringFunctions, ValReadsTheLeadingNumber) {
    struct Case { const char* text; const char* n; };
    // Reading stops at the second point or at a blank after the digits, so "1.2.3" gives 1.2 and
    // "12 34" gives 12. A sign without digits counts as no number.
    const Case cases[] = {
        {" 12ab", "12"}, {"abc", "0"}, {"-3.5x", "-3.5"}, {"", "0"}, {"+7", "7"},
        {"1.2.3", "1.2"}, {"-", "0"}, {".5", "0.5"}, {"12 34", "12"},
    };
    for (const auto& c : cases) EXPECT_EQ(val(c.text), dec(c.n)) << c.text;
}

TEST(StringFunctions, TrimAndPadInBig5Bytes) {
    EXPECT_EQ(rtrim("  a b  "), "  a b");
    EXPECT_EQ(ltrim("  a b  "), "a b  ");
    EXPECT_EQ(alltrim("  中 文  "), "中 文");
    struct Case { const char* text; int width; const char* right; const char* left; const char* centre; };
    // Three blanks around "中" are split one left, two right. For "中文字" in width 5, padl also drops
    // the last character, not the first, and then puts the blank on the left.
    const Case cases[] = {
        {"中", 5, "中   ", "   中", " 中  "},
        {"中文字", 5, "中文 ", " 中文", "中文 "},
        {"abc", 2, "ab", "ab", "ab"},
        {"", 2, "  ", "  ", "  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(padr(c.text, c.width), c.right) << c.text;
        EXPECT_EQ(padl(c.text, c.width), c.left) << c.text;
        EXPECT_EQ(padc(c.text, c.width), c.centre) << c.text;
    }
}

TEST(StringFunctions, GetmemotrimJoinsTrimmedLines) {
    // CR LF is one break, while LF CR is two with an empty line between; empty lines add nothing
    // to the result.
    EXPECT_EQ(getmemotrim("  台北市 \r\n  中正區\n\r 一段  "), "台北市中正區一段");
    EXPECT_EQ(getmemotrim("one line"), "one line");
    EXPECT_EQ(getmemotrim("a\r\r\nb"), "ab");
    EXPECT_EQ(getmemotrim(""), "");
}

TEST(StringFunctions, ExactAndQueryEquality) {
    struct Case { const char* a; const char* b; bool exact, query; };
    // Leading blanks count in both comparisons. Query equality does not carry over: "" equals both
    // "D01" and "D02", which differ from each other, so it cannot serve as a key for sorting or
    // grouping.
    const Case cases[] = {
        {"D01", "D01   ", true, true}, {"D01", "D012", false, true}, {"D012", "D01", false, true},
        {"D01", "D02", false, false}, {"", "ABC", false, true}, {"中文", "中", false, true},
        {" A", "A", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(exactEquals(c.a, c.b), c.exact) << c.a << "|" << c.b;
        EXPECT_EQ(queryEquals(c.a, c.b), c.query) << c.a << "|" << c.b;
    }
}

TEST(StringFunctions, CaseSubstringsAndPositions) {
    EXPECT_EQ(upper("abc中Z"), "ABC中Z");
    EXPECT_EQ(lower("ABC中z"), "abc中z");
    EXPECT_EQ(substrBytes("AB中文C", 3, 2), "中");
    // The characters occupy bytes 3-4 and 5-6. Bytes 4 to 6 start inside "中", which is dropped,
    // leaving "文".
    EXPECT_EQ(substrBytes("AB中文C", 4, 3), "文");  // halves at both ends are dropped
    EXPECT_EQ(substrBytes("AB中文C", 5), "文C");
    // A start of 0 gives an empty text; it is not moved up to the first byte.
    EXPECT_EQ(substrBytes("ABC", 0, 2), "");
    EXPECT_EQ(at("文", "AB中文中文"), 5);
    // The second pair occupies bytes 7-8 and 9-10, so the result is 9; counting UTF-8 bytes would
    // give 12.
    EXPECT_EQ(at("文", "AB中文中文", 2), 9);
    EXPECT_EQ(at("x", "AB中文"), 0);
    EXPECT_EQ(space(3), "   ");
    // A negative count is treated as none.
    EXPECT_EQ(space(-1), "");
    EXPECT_EQ(replicate("中-", 3), "中-中-中-");
}
