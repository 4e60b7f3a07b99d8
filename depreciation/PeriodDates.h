// Period calendars of a run: yearly periods from anniversaries of the start date,
// monthly periods by calendar month. Dates are calendar dates whatever the display.
#pragma once

#include "depreciation/Plan.h"
#include "platform/text/Date.h"

namespace orlex::depreciation {

struct PeriodSpan {
    text::Date begin;
    text::Date end;     // also the depreciation date
};

// The k-th period (k >= 1) of a yearly run from `start`: from the (k-1)-th to the day
// before the k-th anniversary.
PeriodSpan yearlyPeriod(text::Date start, int k);
// The k-th period (k >= 1) of a monthly run from `start`: the first period runs from
// `start` to its month end, each later one is a whole calendar month.
PeriodSpan monthlyPeriod(text::Date start, int k);
// Dispatches on the period kind; empty dates for kinds that have no calendar.
PeriodSpan periodOf(PeriodKind kind, text::Date start, int k);

}  // namespace orlex::depreciation
