// Period calendars: month ends, year ends, leap years, runs from the 31st and from
// 29 February, and the contiguity of the rows a run builds.
#include "ScheduleTestSupport.h"

#include "depreciation/PeriodDates.h"
#include "depreciation/ScheduleRun.h"

#include <gtest/gtest.h>

using namespace orlex::depreciation;
using orlex::text::Date;
using orlex::text::Decimal;
using orlex::depreciation::testing::day;

// Each case asks periodOf for the k-th period, counted from 1, of a run from a given start. Yearly
// periods run from one anniversary of the start to the day before the next. Monthly periods after
// the first are whole calendar months, so a mid-month start shortens just the first one.
TEST(PeriodDates, PeriodsOfYearlyAndMonthlyRuns) {
    struct Case { const char* name; PeriodKind kind; Date start; int k; Date begin; Date end; };
    const Case cases[] = {
        {"yearly first", PeriodKind::Year, day(2023, 7, 15), 1, day(2023, 7, 15), day(2024, 7, 14)},
        {"yearly second", PeriodKind::Year, day(2023, 7, 15), 2, day(2024, 7, 15), day(2025, 7, 14)},
        {"yearly from new year", PeriodKind::Year, day(2024, 1, 1), 1, day(2024, 1, 1), day(2024, 12, 31)},
        {"yearly across a leap day", PeriodKind::Year, day(2023, 3, 1), 1, day(2023, 3, 1), day(2024, 2, 29)},
        // Anniversaries of 29 February fall on 28 February in common years.
        {"yearly from leap day", PeriodKind::Year, day(2024, 2, 29), 1, day(2024, 2, 29), day(2025, 2, 27)},
        {"yearly leap day, common year", PeriodKind::Year, day(2024, 2, 29), 2, day(2025, 2, 28), day(2026, 2, 27)},
        {"yearly leap day, next leap year", PeriodKind::Year, day(2024, 2, 29), 4, day(2027, 2, 28), day(2028, 2, 28)},
        {"yearly leap day, after it", PeriodKind::Year, day(2024, 2, 29), 5, day(2028, 2, 29), day(2029, 2, 27)},
        {"monthly first part", PeriodKind::Month, day(2024, 3, 16), 1, day(2024, 3, 16), day(2024, 3, 31)},
        {"monthly whole month", PeriodKind::Month, day(2024, 3, 16), 2, day(2024, 4, 1), day(2024, 4, 30)},
        {"monthly year end", PeriodKind::Month, day(2024, 12, 1), 1, day(2024, 12, 1), day(2024, 12, 31)},
        {"monthly into new year", PeriodKind::Month, day(2024, 12, 1), 2, day(2025, 1, 1), day(2025, 1, 31)},
        {"monthly from the 31st", PeriodKind::Month, day(2024, 1, 31), 1, day(2024, 1, 31), day(2024, 1, 31)},
        {"monthly leap February", PeriodKind::Month, day(2024, 1, 31), 2, day(2024, 2, 1), day(2024, 2, 29)},
        {"monthly common February", PeriodKind::Month, day(2023, 1, 31), 2, day(2023, 2, 1), day(2023, 2, 28)},
        {"monthly 30-day month", PeriodKind::Month, day(2024, 1, 31), 4, day(2024, 4, 1), day(2024, 4, 30)},
        {"custom has no dates", PeriodKind::Custom, day(2024, 1, 1), 1, Date(), Date()},
    };
    for (const auto& c : cases) {
        // The period is found from the start and k alone, not from the period before it. That is
        // why a run from 29 February 2024 returns to 29 February in its fifth period, although the
        // three before it began on the 28th.
        const PeriodSpan span = periodOf(c.kind, c.start, c.k);
        EXPECT_EQ(span.begin, c.begin) << c.name;
        EXPECT_EQ(span.end, c.end) << c.name;
    }
}

// Two kinds and three starts give six runs of 30 rows. Each start is the last day of its month,
// which makes the first monthly period a single day.
TEST(PeriodDates, RunRowsAreNumberedAndContiguous) {
    for (PeriodKind kind : {PeriodKind::Year, PeriodKind::Month}) {
        for (Date start : {day(2024, 2, 29), day(2023, 1, 31), day(2024, 12, 31)}) {
            RunSpec run;
            run.kind = kind;
            run.start = start;
            // The first period number is above 1 to show that numbering and dates are independent:
            // the rows count 4, 5, 6 and so on, yet the first row still begins on the start date.
            run.firstPeriod = 4;
            run.rowCount = 30;
            run.totcost = Decimal(3000);
            run.initdep = Decimal(3000);
            std::vector<ScheduleRow> rows;
            ASSERT_TRUE(appendStraightLineRun(run, {Decimal(3000), 30, Decimal(0), false}, rows));
            // A fatal check, because front() below needs at least one row.
            ASSERT_EQ(rows.size(), 30u);
            EXPECT_EQ(rows.front().bdepdate, start);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].secno, Decimal(int(i) + 4));
                EXPECT_EQ(rows[i].depdate, rows[i].edepdate);
                // Begin may equal end: a monthly run from 31 December 2024 opens with a period of
                // that one day.
                EXPECT_LE(rows[i].bdepdate, rows[i].edepdate);
                if (i > 0) {
                    // Comparing with the previous end plus one day catches both gaps and overlaps.
                    // Row 0 has no predecessor and is checked against the start instead.
                    EXPECT_EQ(rows[i].bdepdate, rows[i - 1].edepdate.addDays(1)) << start.dtos() << " row " << i;
                }
            }
        }
    }
}
