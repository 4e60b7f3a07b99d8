/*
 * Checks the date type itself, without display formats: which days exist, the stored text forms,
 * and arithmetic by day, month and year. The empty date is a legal value throughout, so it has its
 * own text forms, sorts before year 1 and passes through addMonths unchanged.
 */
#include "platform/text/Date.h"

#include <gtest/gtest.h>

using orlex::text::Date;

namespace {
Date ymd(int y, int m, int d) { return *Date::make(y, m, d); }
}

TEST(Date, ValidityAndStoredText) {
    EXPECT_FALSE(Date::make(2023, 2, 29));
    EXPECT_TRUE(Date::make(2024, 2, 29));
    EXPECT_FALSE(Date::make(1900, 2, 29));
    EXPECT_TRUE(Date::make(2000, 2, 29));
    EXPECT_FALSE(Date::make(2024, 13, 1));
    EXPECT_EQ(ymd(2024, 1, 15).dtos(), "20240115");
    // The empty date fills the eight places with blanks here, but its storage text has no length
    // at all.
    EXPECT_EQ(Date().dtos(), "        ");
    EXPECT_EQ(Date().storageText(), "");
    EXPECT_EQ(*Date::fromDtos("20240115"), ymd(2024, 1, 15));
    // Empty text succeeds with an empty date; only an impossible day, as in the next line, gives
    // no value.
    EXPECT_TRUE(Date::fromDtos("")->isEmpty());
    EXPECT_FALSE(Date::fromDtos("20240230"));
    EXPECT_LT(Date(), ymd(1, 1, 1));
}

TEST(Date, Arithmetic) {
    EXPECT_EQ(ymd(2024, 1, 31).addMonths(1), ymd(2024, 2, 29));
    EXPECT_EQ(ymd(2023, 1, 31).addMonths(1), ymd(2023, 2, 28));
    EXPECT_EQ(ymd(2024, 3, 31).addMonths(-1), ymd(2024, 2, 29));
    EXPECT_EQ(ymd(2024, 12, 15).addMonths(1), ymd(2025, 1, 15));
    // February 29 has no counterpart in 2025, so the day is drawn in to 28.
    EXPECT_EQ(ymd(2024, 2, 29).addYears(1), ymd(2025, 2, 28));
    EXPECT_EQ(ymd(2023, 12, 31).addDays(1), ymd(2024, 1, 1));
    EXPECT_EQ(ymd(2024, 3, 1).addDays(-1), ymd(2024, 2, 29));
    EXPECT_EQ(orlex::text::daysBetween(ymd(2024, 1, 1), ymd(2025, 1, 1)), 366);
    EXPECT_EQ(ymd(2024, 1, 15).weekday(), 1);  // a Monday
    // Weekdays run from Monday as 1 to Sunday as 7, with no 0.
    EXPECT_EQ(ymd(2024, 1, 14).weekday(), 7);
    // Serials count from 1, not 0, at the first day of year 1.
    EXPECT_EQ(ymd(1, 1, 1).serial(), 1);
    EXPECT_EQ(Date::fromSerial(ymd(2024, 6, 30).serial()), ymd(2024, 6, 30));
    EXPECT_EQ(ymd(2024, 2, 10).monthEnd(), ymd(2024, 2, 29));
    EXPECT_TRUE(Date().addMonths(3).isEmpty());
}
