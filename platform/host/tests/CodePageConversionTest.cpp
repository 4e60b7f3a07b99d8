// Big5 and GB bytes, Traditional and Simplified characters, and table value conversion.
#include <gtest/gtest.h>

#include "platform/host/ChineseScriptConverter.h"
#include "platform/host/CodePageConversion.h"
#include "platform/text/Big5.h"

using namespace orlex::host;
namespace text = orlex::text;

TEST(ChineseScript, MapsBothWays) {
    auto& converter = ChineseScriptConverter::shared();
    // Stops the test here when the converter cannot work, since the comparisons below would then
    // say nothing about the mapping.
    ASSERT_TRUE(converter.available());
    EXPECT_EQ(converter.toSimplified("固定資產管理系統"), "固定资产管理系统");
    EXPECT_EQ(converter.toTraditional("固定资产管理系统"), "固定資產管理系統");
    EXPECT_EQ(converter.toTraditional("折旧为"), "折舊為");  // Taiwan forms
    // Text without Chinese characters must pass through unchanged.
    EXPECT_EQ(converter.toSimplified("ABC 123"), "ABC 123");
}

// Follows one text from Big5 to GB, with and without simplifying, and back to Big5. Chinese
// characters and the full-width colon take two bytes in both encodings and ASCII takes one, which
// is why the sizes must agree at every step.
TEST(CodePageConversion, Big5AndGbRoundTrips) {
    const std::string traditional = "財產編號:總務處辦公室 A-01";
    const std::string big5 = text::toBig5(traditional);

    const std::string gbSame = big2gb(big5, false);
    EXPECT_EQ(gbSame.size(), big5.size());
    // With the flag false only the encoding changes. GBK also holds Traditional characters, so the
    // original text can be read back.
    EXPECT_EQ(text::fromGbk(gbSame), traditional);

    const std::string gbSimplified = big2gb(big5, true);
    EXPECT_EQ(gbSimplified.size(), big5.size());
    EXPECT_EQ(text::fromGbk(gbSimplified), "财产编号:总务处办公室 A-01");

    // The way back starts from the simplified bytes, so gb2big has to restore the Traditional
    // characters as well as the encoding.
    const std::string back = gb2big(gbSimplified);
    EXPECT_EQ(back.size(), gbSimplified.size());
    EXPECT_EQ(back, big5);
}

TEST(CodePageConversion, ResultKeepsTheInputLengthWithBlanks) {
    // "A" and a lone lead byte: the mapping's text is shorter in bytes; blanks fill it.
    const std::string input = std::string("A") + char(0xA4);
    const std::string out = big2gb(input, true);
    ASSERT_EQ(out.size(), input.size());
    // The filling must be blanks; a zero byte would pass the size check but could cut the text
    // short where it is read as a C string.
    EXPECT_EQ(out.find('\0'), std::string::npos);
    EXPECT_TRUE(gb2big("").empty());
}

// One vector goes through all three calls, so each step starts from the result of the one before
// and their order matters. The trailing blanks of the second value and the empty third one must
// survive each conversion.
TEST(CodePageConversion, TableValuesByCodePage) {
    std::vector<std::string> values = {"資產", "辦公桌  ", ""};
    EXPECT_TRUE(setdb_code(values, "gb"));
    EXPECT_EQ(values, (std::vector<std::string>{"资产", "办公桌  ", ""}));
    EXPECT_TRUE(setdb_code(values, "BIG"));
    EXPECT_EQ(values, (std::vector<std::string>{"資產", "辦公桌  ", ""}));
    // The values are already Traditional and stay so, yet the answer is true: it does not tell
    // whether a value changed.
    EXPECT_TRUE(setdb_code(values, "gb2"));
    EXPECT_EQ(values, (std::vector<std::string>{"資產", "辦公桌  ", ""}));

    std::vector<std::string> unchanged = {"資產"};
    // A code page name that is not accepted gives false and must leave the values untouched.
    EXPECT_FALSE(setdb_code(unchanged, "UTF8"));
    EXPECT_EQ(unchanged.front(), "資產");
}
