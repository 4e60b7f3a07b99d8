// Column recalculation over the held rows.
#include "depreciation/ColumnRecalculation.h"

#include "depreciation/ScheduleMessages.h"
#include "depreciation/detail/ScheduleEditing.h"

namespace orlex::depreciation {

using text::Decimal;

ScheduleResult recalculateColumns(const Plan& plan, const std::vector<ScheduleRow>& rows, const Question& ask) {
    ScheduleResult result = detail::resultFrom(plan, rows);
    // The question comes before the test for rows, so it is put even for an empty schedule.
    // Passing this point guarantees that back() has a row.
    if (!ask || !ask(messages::kRecalculateQuestion) || rows.empty()) {
        result.outcome = RuleOutcome::Declined;
        return result;
    }
    // Taken from the input, since the loop overwrites the copy.
    const Decimal formerLastBook = rows.back().baldep;
    Decimal previous;
    for (auto& row : result.rows) {
        row.accdep = previous + row.depcost;
        row.baldep = row.initdep - row.accdep;
        previous = row.accdep;
    }
    ScheduleRow& last = result.rows.back();
    if (!last.isPosted()) {
        const Decimal before = last.accdep - last.depcost;
        // With opening value 1000, charges 100 and 100, and a kept book value of 750, the last
        // charge becomes 1000 - 100 - 750 = 150.
        last.depcost = last.initdep - before - formerLastBook;
        last.accdep = last.initdep - formerLastBook;
        last.baldep = formerLastBook;
    }
    return result;
}

}  // namespace orlex::depreciation
