/*
 * Checks the Big5 layer over UTF-8 strings: width, cutting, padding, conversion both ways,
 * ordering and full-width forms. Expected results are mostly literal bytes, while the ordering is
 * also compared with what the encoder produces, so a change to the mapping and a change to the
 * comparison must stay in step. Two shared samples mark the edges: a character in the user-defined
 * area, and one the code page cannot hold.
 */
#include "platform/text/Big5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace orlex::text;

namespace {
const std::string kUserDefined = "\xEE\x80\x80";  // U+E000, Big5 0xFA40
const std::string kNotBig5 = "\xF0\xA0\x95\x87";  // U+20547, outside code page 950
}

// A character outside the code page still counts as two, although toBig5 writes a single "?" for
// it, so width and encoded length differ for such texts.
TEST(Big5Width, CountsChineseAsTwoBytes) {
    struct Case { std::string text; int width; };
    const Case cases[] = {
        {"", 0}, {"abc", 3}, {"暫編碼 001", 10}, {"中", 2},
        {kUserDefined, 2}, {kNotBig5, 2}, {"A" + kNotBig5 + "B", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(big5Width(c.text), c.width) << c.text;
}

TEST(Big5Width, CutsAtCharacterBoundary) {
    // 15 Chinese characters and one letter: 31 bytes.
    const std::string name = "A財產管理系統固定資產名稱測試用";
    ASSERT_EQ(big5Width(name), 31);
    // Byte 30 would be the first half of the last character, so the cut falls back to 1 + 14 * 2 =
    // 29 bytes, and big5Pad below fills the gap with one blank.
    const std::string cut = big5Cut(name, 30);
    EXPECT_EQ(cut, "A財產管理系統固定資產名稱測試");
    EXPECT_EQ(big5Width(cut), 29);
    EXPECT_EQ(big5Pad(name, 30), cut + " ");
    EXPECT_EQ(big5Cut("中文", 3), "中");
    EXPECT_EQ(big5Cut("abc", 0), "");
    EXPECT_EQ(big5Pad("中", 5), "中   ");
    EXPECT_EQ(big5Pad(kNotBig5 + "x", 2), kNotBig5);
}

TEST(Big5Encoding, RoundTripsUserDefinedAreaAndReportsLoss) {
    // Starting from true proves that a loss-free conversion clears the flag.
    bool lossy = true;
    const std::string bytes = toBig5("暫" + kUserDefined + "A", &lossy);
    EXPECT_FALSE(lossy);
    // The literal is split because "\x40A" would be read as one longer hex escape.
    EXPECT_EQ(bytes, "\xBC\xC8\xFA\x40" "A");
    EXPECT_EQ(fromBig5(bytes), "暫" + kUserDefined + "A");
    // The last code of the user-defined area.
    EXPECT_EQ(toBig5("\xEF\xA1\x88"), "\xC8\xFE");

    // This result also shows that a character the code page lacks costs one byte in the output,
    // and that the flag goes from false back to true.
    EXPECT_EQ(toBig5("a" + kNotBig5, &lossy), "a?");
    EXPECT_TRUE(lossy);
}

TEST(Big5Encoding, GbkBothWays) {
    bool lossy = true;
    const std::string bytes = toGbk("中文A", &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(bytes, "\xD6\xD0\xCE\xC4" "A");
    EXPECT_EQ(fromGbk(bytes), "中文A");
    // The inner call passes no flag, so the argument is optional.
    EXPECT_EQ(fromGbk(toGbk("暫")), "暫");  // a Traditional character GBK also holds
}

TEST(Big5Compare, OrdersByBig5Bytes) {
    std::vector<std::string> keys = {"a", "B", "A", "中", "丁", " A"};
    // Single bytes come first in ASCII order (blank, capitals, small letters), then the Chinese
    // lead bytes above 0x7F. The blank in " A" counts because it leads.
    std::sort(keys.begin(), keys.end(),
              [](const std::string& x, const std::string& y) { return big5Compare(x, y) < 0; });
    // 丁 is 0xA442 and 中 0xA4A4 in Big5.
    const std::vector<std::string> expected = {" A", "A", "B", "a", "丁", "中"};
    EXPECT_EQ(keys, expected);
}

TEST(Big5Compare, IgnoresTrailingBlanksAndKeepsDistinctTextsApart) {
    struct Case { std::string a, b; int sign; };
    const Case cases[] = {
        {"AB  ", "AB", 0}, {"", "   ", 0}, {"AB", "ABC", -1}, {"A B", "A", 1},
        {"中 ", "中", 0}, {"中文", "中", 1},
        // Radical-order Big5 puts 一 (0xA440) before 乙 (0xA441) before 丁 (0xA442).
        {"一", "乙", -1}, {"乙", "丁", -1},
        {"龜", kUserDefined, -1},    // the user-defined area follows the common characters
        {kUserDefined, kNotBig5, -1},  // characters Big5 cannot hold sort last
        {kNotBig5, "\xF0\xA0\x95\x88", -1},
        {"x中", "x乙", 1}, {"z", "中", -1},
    };
    for (const auto& c : cases) {
        // Only the sign of the result is promised, so it is reduced to -1, 0 or 1. The swapped
        // call must give the opposite sign, which std::sort relies on.
        const int r = big5Compare(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = big5Compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(Big5Compare, AgreesWithTheEncodedBytesOnSharedPrefixes) {
    // Texts from a few pieces with common prefixes, checked against the bytes
    // the encoder produces, right-trimmed.
    const std::string pieces[] = {"中", "丁", "一", "乙", "a", "A", " ", "龜", "9"};
    std::vector<std::string> texts;
    // A fixed seed gives the same texts in every run, so a failure can be repeated; unsigned
    // overflow wraps by definition.
    unsigned seed = 7;
    for (int i = 0; i < 300; ++i) {
        std::string t;
        // Gives one to five pieces: the first seed, 7, leaves 2, so k runs 2, 1, 0 and three
        // pieces are joined.
        for (int k = int(seed % 5); k >= 0; --k) {
            seed = seed * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat in short
            // cycles.
            t += pieces[(seed >> 16) % std::size(pieces)];
        }
        texts.push_back(t);
    }
    auto encodedTrimmed = [](const std::string& t) {
        // Trimming single bytes cannot halve a character, since Big5 trail bytes start at 0x40,
        // above the blank.
        std::string bytes = toBig5(t);
        while (!bytes.empty() && bytes.back() == ' ') bytes.pop_back();
        return bytes;
    };
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            const std::string ea = encodedTrimmed(a), eb = encodedTrimmed(b);
            // std::string compares its chars as unsigned, so lead bytes above 0x7F sort after
            // ASCII, as the comparison under test must do.
            const int expected = ea < eb ? -1 : (eb < ea ? 1 : 0);
            const int r = big5Compare(a, b);
            ASSERT_EQ((r > 0) - (r < 0), expected) << a << " vs " << b;
        }
    }
}

TEST(Big5FullWidth, ReplacesSingleByteCharactersOnly) {
    // The blank maps to U+3000, outside the rule for the rest, which adds 0xFEE0: "1" (0x31)
    // becomes U+FF11. The next check covers both ends of that range, "!" and "~".
    EXPECT_EQ(fullWidth("X 12"), "\xEF\xBC\xB8\xE3\x80\x80\xEF\xBC\x91\xEF\xBC\x92");  // Ｘ　１２
    EXPECT_EQ(fullWidth("!~"), "\xEF\xBC\x81\xEF\xBD\x9E");
    EXPECT_EQ(fullWidth("小計"), "小計");
    EXPECT_EQ(big5Width(fullWidth("1234")), 8);
}
