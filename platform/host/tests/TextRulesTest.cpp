// Check digits, price codes, settings comparison and separated-text fields.
#include <gtest/gtest.h>

#include "platform/host/CheckDigits.h"
#include "platform/host/PriceCode.h"
#include "platform/host/SettingsComparison.h"
#include "platform/host/TextFields.h"

using namespace orlex::host;
using orlex::text::Decimal;

TEST(CheckDigits, CompanyAndPersonalNumbers) {
    struct Case { const char* kind; const char* number; bool valid; };
    const Case cases[] = {
        {"C", "04595257", true},
        {"C", " 22099131 ", true},   // trimmed
        {"C", "10458575", true},     // seventh digit 7, sum already a multiple of 10
        {"C", "10458574", true},     // seventh digit 7, sum ends in 9: right by the second test
        {"C", "10458576", false},    // seventh digit 7, sum ends in 1
        {"C", "12345678", false},
        {"C", "0459525", false},     // seven characters
        {"C", "045952570", false},   // nine characters
        {"P", "A123456789", true},
        {"P", "a123456789", true},   // lower-case letter reads as upper case
        {"P", "F131104093", true},
        {"P", "A123456788", false},
        {"P", "1123456789", false},  // begins with a digit
        {"P", "A12345678", false},   // too short
        {"P", "A1234567890", false}, // too long
        {"P", "", false},
        {"X", "04595257", false},
        {"c", "04595257", false},
    };
    for (const Case& c : cases) EXPECT_EQ(chkid(c.kind, c.number), c.valid) << c.kind << " " << c.number;
}

TEST(PriceCode, ReplacesDigitsPointAndSignsInOrder) {
    const std::string alphabet = "ABCDEFGHIJ.+-";
    EXPECT_EQ(ntop(*Decimal::parse("56.75"), "ABCDEFGHIJPQR", "1"), "FGPI");   // 56.8
    EXPECT_EQ(ntop(*Decimal::parse("56.75"), "ABCDEFGHIJPQR", "0"), "FH");     // 57
    EXPECT_EQ(ntop(*Decimal::parse("-3.5"), "ABCDEFGHIJPQR", "1"), "RDPF");
    // Chained: "0" becomes "1", which the next step turns into "B".
    EXPECT_EQ(ntop(10, "1BCDEFGHIJ.+-", "0"), "BB");
    // A short alphabet is padded with blanks; characters count, not bytes.
    EXPECT_EQ(ntop(12, "零壹貳", "0"), "壹貳");
    EXPECT_EQ(ntop(3, "零壹貳", "0"), " ");
}

TEST(SettingsComparison, ReportsPositionsLengthsAndTags) {
    SettingsStrings snapshot;
    SettingsStrings current;
    current.fill(std::string(500, '0'));
    EXPECT_EQ(chksysMark("INIT", snapshot, current, false, false).text, "INIT");
    EXPECT_EQ(chksysMark("COMP", snapshot, current, false, false).text, "");

    current[0][39] = '1';
    current[1] += "ab";
    current[5][0] = '9';
    const std::string expected = "<參 >  40:0/1,"
                                 "<參2>原長:500新長:502, 501:^/a, 502:^/b,"
                                 "<參6>   1:0/9,";
    EXPECT_EQ(chksysMark("COMP", snapshot, current, false, false).text, expected);
    EXPECT_EQ(settingsDifferences(snapshot, current, true),
              "<參 >  40:0/1,<參2>Original length:500New length:502, 501:^/a, 502:^/b,<Parameter6>   1:0/9,");

    // An unknown action changes nothing; reporting to the user names "no change".
    EXPECT_EQ(chksysMark("XX", snapshot, current, false, true).text, "INIT");
    chksysMark("INIT", snapshot, current, false, false);
    const SettingsMarkAnswer unchanged = chksysMark("COMP", snapshot, current, false, true);
    EXPECT_EQ(unchanged.text, "參數無異動");
    EXPECT_TRUE(unchanged.showAsInformation);
}

TEST(TextFields, GetMarkStrFields) {
    struct Case { const char* text; int number; const char* field; };
    const Case cases[] = {
        {"A,B,,D", 1, "A"}, {"A,B,,D", 2, "B"}, {"A,B,,D", 3, ""}, {"A,B,,D", 4, "D"},
        {"A,B,", 2, "B"},   {"A,B,", 3, ""},    {"", 1, ""},       {" x ,y", 1, " x "},
        {"A,B", 0, ""},     {"A,B", 9, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(getMarkStr(c.text, ",", c.number), c.field) << c.text << " " << c.number;
    EXPECT_EQ(getMarkStr("甲、乙、丙", "、", 2), "乙");
}

TEST(TextFields, CarraySplitsIntoFixedCount) {
    using V = std::vector<std::string>;
    EXPECT_EQ(M_Carray("a.txt;b.txt", ";", 4), (V{"a.txt", "b.txt", "", ""}));
    EXPECT_EQ(M_Carray("a.txt;;b.txt", " ; ", 3), (V{"a.txt", "", "b.txt"}));
    EXPECT_EQ(M_Carray("one two", "", 2), (V{"one", "two"}));
    EXPECT_EQ(M_Carray("a;b;c", ";", 2), (V{"a", "b"}));
    EXPECT_EQ(M_Carray("a;", ";", 3), (V{"a", "", ""}));
}
