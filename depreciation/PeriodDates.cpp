// Yearly and monthly period dates.
#include "depreciation/PeriodDates.h"

namespace orlex::depreciation {

using text::Date;

PeriodSpan yearlyPeriod(Date start, int k) {
    // Anniversaries are always counted from the start date, so a start on
    // 29 February falls on 28 February in common years and on 29 February again
    // in leap years; every period still begins the day after the previous one ends.
    const Date begin = start.addYears(k - 1);
    const Date nextBegin = start.addYears(k);
    return {begin, nextBegin.addDays(-1)};
}

PeriodSpan monthlyPeriod(Date start, int k) {
    if (start.isEmpty()) return {};
    if (k == 1) return {start, start.monthEnd()};
    const auto firstOfMonth = Date::make(start.year(), start.month(), 1);
    const Date begin = firstOfMonth->addMonths(k - 1);
    return {begin, begin.monthEnd()};
}

PeriodSpan periodOf(PeriodKind kind, Date start, int k) {
    switch (kind) {
    case PeriodKind::Year: return yearlyPeriod(start, k);
    case PeriodKind::Month: return monthlyPeriod(start, k);
    default: return {};
    }
}

}  // namespace orlex::depreciation
