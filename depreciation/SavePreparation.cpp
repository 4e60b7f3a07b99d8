// The save's clean-up and counts.
#include "depreciation/SavePreparation.h"

#include "depreciation/ScheduleMessages.h"
#include "depreciation/ScheduleRun.h"
#include "depreciation/detail/ScheduleEditing.h"
#include "platform/text/Big5.h"

#include <set>

namespace orlex::depreciation {

namespace {

constexpr int kAssetNumberWidth = 20;

bool amountsFit(const ScheduleRow& row) {
    return fitsAmountField(row.initdep) && fitsAmountField(row.depcost) && fitsAmountField(row.accdep) &&
           fitsAmountField(row.baldep);
}

}  // namespace

ScheduleResult prepareSave(const Plan& plan, const std::vector<ScheduleRow>& rows, const ScheduleSettings& settings) {
    ScheduleResult result = detail::resultFrom(plan, rows);
    if (plan.depsec > detail::kMaxPeriods) return detail::refused(std::move(result), messages::kTooManyPeriods);
    if (!fitsAmountField(plan.restcost2)) return detail::refused(std::move(result), messages::kAmountTooLarge);
    for (const auto& row : rows) {
        if (!amountsFit(row)) return detail::refused(std::move(result), messages::kAmountTooLarge);
        if (row.secno.abs() > text::Decimal(detail::kMaxPeriods))
            return detail::refused(std::move(result), messages::kTooManyPeriods);
    }

    // A posted row with a charge has been booked into the asset: it stays.
    detail::eraseRowsIf(result, [](const ScheduleRow& row) {
        return row.depcost.isZero() || (row.secno.isZero() && !row.isPosted());
    });
    // One row per period: a second row of a period would be posted or undone together
    // with the first and count twice in the plan's totals.
    std::set<text::Decimal> periods;
    for (const auto& row : result.rows) {
        if (!periods.insert(row.secno).second) return detail::refused(std::move(result), messages::kPeriodTwice);
        if (!row.bdepdate.isEmpty() && !row.edepdate.isEmpty() && row.edepdate < row.bdepdate)
            return detail::refused(std::move(result), messages::kEndBeforeStart);
    }
    const std::string astno = text::big5Pad(plan.astno, kAssetNumberWidth);
    int posted = 0;
    for (auto& row : result.rows) {
        row.astno = astno;
        if (row.isPosted()) ++posted;
    }
    const int done = settings.donePeriodsEditable ? plan.donesec : posted;
    result.plan.donesec = done;
    result.plan.nodosec = plan.depsec - done;
    if (!plan.restcost2.isZero()) result.assetResidual = plan.restcost2;
    return result;
}

}  // namespace orlex::depreciation
