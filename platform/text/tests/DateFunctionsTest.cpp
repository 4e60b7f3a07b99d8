/*
 * Checks the date functions that depend on a display format. A table is run through dtoc and back
 * through parseDate, then loose and invalid input is tried, then the setting codes and the month
 * arithmetic. The two readers differ on failure: parseDate returns no value, while ctod returns an
 * empty date, so a caller of ctod cannot tell bad text from blank text.
 */
#include "platform/text/DateFunctions.h"

#include <gtest/gtest.h>

using namespace orlex::text;

namespace {
// The optional is dereferenced unchecked, so pass only days that exist.
Date ymd(int y, int m, int d) { return *Date::make(y, m, d); }
}

TEST(DateFunctions, FormatsBothWays) {
    // The Roc year is the common year less 1911: 2024 gives 113 and 1911 gives 000. Three digits
    // are a minimum, so 2911 widens the text to "1000.06.01".
    struct Case { DateFormat format; Date date; const char* text; };
    const Case cases[] = {
        {DateFormat::MonthDayYear, ymd(2024, 1, 15), "01/15/2024"},
        {DateFormat::YearMonthDay, ymd(2024, 1, 15), "2024/01/15"},
        {DateFormat::DayMonthYear, ymd(2024, 1, 15), "15/01/2024"},
        {DateFormat::Roc, ymd(2024, 1, 15), "113.01.15"},
        {DateFormat::Roc, ymd(1950, 12, 31), "039.12.31"},
        {DateFormat::Roc, ymd(1911, 6, 1), "000.06.01"},
        {DateFormat::Roc, ymd(2911, 6, 1), "1000.06.01"},
        {DateFormat::MonthDayYear, Date(), "  /  /    "},
        {DateFormat::Roc, Date(), "   .  .  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dtoc(c.date, c.format), c.text);
        // For the empty date this reads a text of blanks and separators, which must succeed with
        // an empty date rather than fail.
        EXPECT_EQ(parseDate(c.text, c.format), c.date) << c.text;
    }
}

TEST(DateFunctions, ReadsLooseAndRefusesInvalidText) {
    // Fields may lack their leading zero or hold a blank in its place.
    EXPECT_EQ(ctod("113.1.5", DateFormat::Roc), ymd(2024, 1, 5));
    EXPECT_EQ(ctod(" 1/ 5/2024", DateFormat::MonthDayYear), ymd(2024, 1, 5));
    EXPECT_EQ(ctod("", DateFormat::Roc), Date());
    // The rows cover days and months that do not exist, a two-digit year, a separator of another
    // format, too few or too many parts, and letters.
    const struct { const char* text; DateFormat format; } invalid[] = {
        {"113.02.30", DateFormat::Roc},         {"2024/13/01", DateFormat::YearMonthDay},
        {"01/15/24", DateFormat::MonthDayYear}, {"15.01.2024", DateFormat::DayMonthYear},
        {"113.01", DateFormat::Roc},            {"113.01.15.1", DateFormat::Roc},
        {"abc", DateFormat::Roc},               {"113.0a.15", DateFormat::Roc},
        {"2023/02/29", DateFormat::YearMonthDay},
    };
    for (const auto& c : invalid) {
        EXPECT_FALSE(parseDate(c.text, c.format)) << c.text;
        EXPECT_TRUE(ctod(c.text, c.format).isEmpty()) << c.text;
    }
}

TEST(DateFunctions, SettingAndArithmetic) {
    EXPECT_EQ(dateFormatFromSetting('1'), DateFormat::MonthDayYear);
    EXPECT_EQ(dateFormatFromSetting('2'), DateFormat::YearMonthDay);
    EXPECT_EQ(dateFormatFromSetting('3'), DateFormat::DayMonthYear);
    EXPECT_EQ(dateFormatFromSetting('0'), DateFormat::Roc);
    // The blank setting selects Roc just as '0' does.
    EXPECT_EQ(dateFormatFromSetting(' '), DateFormat::Roc);
    EXPECT_EQ(gomonth(ymd(2024, 1, 31), 1), ymd(2024, 2, 29));
    // Thirteen months back from March 2024 is February 2023, where day 31 is drawn in to 28.
    EXPECT_EQ(gomonth(ymd(2024, 3, 31), -13), ymd(2023, 2, 28));
    EXPECT_TRUE(gomonth(Date(), 3).isEmpty());
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(weekday(ymd(2024, 1, 15)), 1);
    EXPECT_EQ(dtos(ymd(2024, 1, 15)), "20240115");
}
