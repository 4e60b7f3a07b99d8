// New schedules and re-plans: which rows stay, where the run starts and what it
// spreads; the rows themselves come from the run builders.
#include "depreciation/ScheduleGeneration.h"

#include "depreciation/ScheduleMessages.h"
#include "depreciation/ScheduleRun.h"
#include "depreciation/detail/ScheduleEditing.h"

#include <algorithm>

namespace orlex::depreciation {

using detail::Failure;
using text::Date;
using text::Decimal;

namespace {

// Turns a plan and the asset's figures into schedule rows, either from period 1 or from the period
// after those already done. The public functions tidy and select the rows to keep, appendNewRun or
// appendReplanRun sets up a RunSpec, and the run builders fill a separate vector that joins the
// result only on success. An empty Failure means no objection, which includes the case where there
// is nothing to build. This test decides that case: a plan without a supported method and period
// kind passes through with no new rows.
bool buildsRows(const Plan& plan) {
    return (plan.deptype == Method::StraightLine || plan.deptype == Method::FixedRate) &&
           (plan.sectype == PeriodKind::Year || plan.sectype == PeriodKind::Month);
}

// Fills what new runs and re-plans share. The caller still has to set initdep, and a re-plan also
// openingAccumulated.
RunSpec runOf(const Plan& plan, const AssetFigures& asset, const ScheduleSettings& settings,
              Date start, int firstPeriod) {
    RunSpec run;
    run.astno = plan.astno;
    run.kind = plan.sectype;
    run.start = start;
    run.firstPeriod = firstPeriod;
    // Both ends count: n = 60 from period 13 gives 48 rows.
    run.rowCount = plan.depsec - firstPeriod + 1;
    run.totcost = asset.totcost;
    run.deprate = plan.deprate;
    run.amountDecimals = settings.amountDecimals;
    return run;
}

// Adds a message only; the outcome stays Done and the rows are kept. Callers use it just when rows
// were built.
void warnOnFixedRateResidual(ScheduleResult& result, const Plan& plan, const AssetFigures& asset) {
    if (plan.deptype == Method::FixedRate && asset.restcost <= Decimal(0))
        result.messages.emplace_back(messages::kFixedRateResidual);
}

Failure appendNewRun(const Plan& plan, const AssetFigures& asset, const ScheduleSettings& settings,
                     std::vector<ScheduleRow>& out) {
    if (!buildsRows(plan) || plan.depsec <= 0) return {};
    if (plan.depsec > detail::kMaxPeriods) return messages::kTooManyPeriods;
    if (asset.getdate.isEmpty()) return messages::kNoStartDate;
    RunSpec run = runOf(plan, asset, settings, asset.getdate, 1);
    run.initdep = asset.totcost;
    bool fits = false;
    if (plan.deptype == Method::StraightLine) {
        // The divisor equals the row count here, since the run starts at period 1. Cost 13000 with
        // residual 1000 over 12 periods charges 1000 each.
        const StraightLineCharge charge{asset.totcost - asset.restcost, plan.depsec, asset.restcost,
                                        settings.firstPeriodByDays};
        fits = appendStraightLineRun(run, charge, out);
    } else {
        fits = appendFixedRateRun(run, asset.totcost, out);
    }
    return fits ? Failure{} : Failure{messages::kAmountTooLarge};
}

// anyPosted is held apart from firstPeriod because editable done periods of 0 give firstPeriod 1
// even when posted rows exist, and the by-days first charge must not apply then.
struct ReplanStart {
    int firstPeriod = 1;
    Date start;
    bool anyPosted = false;
};

// The run of a re-plan, periods from.firstPeriod to n. Straight-line rows spread U over
// the plan's open periods from the accumulated depreciation A; fixed-rate rows decline
// from the present value, the value the asset still carries.
Failure appendReplanRun(const Plan& plan, const AssetFigures& asset, const ScheduleSettings& settings,
                        const ReplanStart& from, Decimal straightLineInitdep,
                        std::vector<ScheduleRow>& out) {
    if (!buildsRows(plan)) return {};
    if (plan.depsec > detail::kMaxPeriods) return messages::kTooManyPeriods;
    // Tested before the start date, so a schedule with no period left to build succeeds even when
    // no date is known.
    if (from.firstPeriod > plan.depsec) return {};
    if (from.start.isEmpty()) return messages::kNoStartDate;
    RunSpec run = runOf(plan, asset, settings, from.start, from.firstPeriod);
    run.openingAccumulated = asset.tdepcost;
    bool fits = false;
    if (plan.deptype == Method::StraightLine) {
        // nodosec is the divisor of the straight-line charge below, so it must be above 0.
        // Fixed-rate runs do not use it.
        if (plan.nodosec <= 0) return messages::kGenerateGuard;
        run.initdep = straightLineInitdep;
        const bool prorate = settings.firstPeriodByDays && !from.anyPosted && from.firstPeriod == 1;
        // The charge is divided by nodosec while the rows run from firstPeriod to n. When the two
        // counts differ, the builder's last row takes up the difference and still ends at the
        // residual. With U = 6000, n = 10, 4 periods done and 6 open, periods 5 to 10 carry 1000
        // each.
        const StraightLineCharge charge{asset.remainingAmount(), plan.nodosec, asset.restcost, prorate};
        fits = appendStraightLineRun(run, charge, out);
    } else {
        // Fixed-rate rows open at the present value for both callers; straightLineInitdep is not
        // used on this branch.
        run.initdep = asset.presentValue();
        fits = appendFixedRateRun(run, asset.presentValue(), out);
    }
    return fits ? Failure{} : Failure{messages::kAmountTooLarge};
}

// The plan form's re-plan once the blank rows are gone. Everything that can stop it
// is checked before the question, so a Yes always leaves a complete schedule.
ScheduleResult replanAfterCleanUp(ScheduleResult result, const Plan& plan, const AssetFigures& asset,
                                  const ScheduleSettings& settings, const Question& ask) {
    int postedCount = 0;
    const ScheduleRow* lastPosted = nullptr;
    for (const auto& row : result.rows) {
        if (!row.isPosted()) continue;
        ++postedCount;
        // Ends on the last posted row in held order, not the one with the highest number. The
        // pointer is good only until result.rows changes.
        lastPosted = &row;
    }
    ReplanStart from;
    from.anyPosted = postedCount > 0;
    from.firstPeriod = 1 + postedCount;
    // With editable done periods the plan's figure replaces the count of posted rows: 3 posted
    // rows and donesec 12 start the run at period 13. The max keeps a negative donesec from giving
    // a period below 1.
    if (settings.donePeriodsEditable && postedCount > 0) from.firstPeriod = std::max(plan.donesec + 1, 1);
    from.start = lastPosted ? lastPosted->edepdate.addDays(1) : asset.getdate;

    std::vector<ScheduleRow> run;
    if (Failure failure = appendReplanRun(plan, asset, settings, from, asset.totcost, run))
        return detail::refused(std::move(result), *failure);
    if (!ask || !ask(messages::kReplanQuestion)) {
        result.outcome = RuleOutcome::Declined;
        return result;
    }
    // Unposted rows go only after the Yes, so a No returns them. The run is already built, so
    // lastPosted is no longer needed.
    detail::eraseRowsIf(result, [](const ScheduleRow& row) { return !row.isPosted(); });
    // Noted before the move, after which run can no longer be asked.
    const bool built = !run.empty();
    detail::appendBuiltRows(result, std::move(run));
    if (built) warnOnFixedRateResidual(result, plan, asset);
    return result;
}

}  // namespace

ScheduleResult generateSchedule(const Plan& plan, const std::vector<ScheduleRow>& rows,
                                const AssetFigures& asset, const ScheduleSettings& settings,
                                const Question& ask) {
    ScheduleResult result = detail::resultFrom(plan, rows);
    if (!detail::passesGenerateGuard(plan, asset)) return detail::refused(std::move(result), messages::kGenerateGuard);
    detail::removeBlankRows(result);
    // Blank rows must be gone first, or a grid holding nothing else could be taken for an existing
    // schedule and raise the question.
    if (!detail::countsAsEmpty(result.rows)) return replanAfterCleanUp(std::move(result), plan, asset, settings, ask);

    std::vector<ScheduleRow> built;
    if (Failure failure = appendNewRun(plan, asset, settings, built))
        return detail::refused(std::move(result), *failure);
    const bool any = !built.empty();
    detail::appendBuiltRows(result, std::move(built));
    if (any) warnOnFixedRateResidual(result, plan, asset);
    return result;
}

// Unlike generateSchedule it takes the re-plan path even when no rows are left, so the question is
// still asked.
ScheduleResult replanSchedule(const Plan& plan, const std::vector<ScheduleRow>& rows,
                              const AssetFigures& asset, const ScheduleSettings& settings,
                              const Question& ask) {
    ScheduleResult result = detail::resultFrom(plan, rows);
    if (!detail::passesGenerateGuard(plan, asset)) return detail::refused(std::move(result), messages::kGenerateGuard);
    detail::removeBlankRows(result);
    return replanAfterCleanUp(std::move(result), plan, asset, settings, ask);
}

ScheduleResult buildNewSchedule(const Plan& plan, const AssetFigures& asset, const ScheduleSettings& settings) {
    ScheduleResult result = detail::resultFrom(plan, {});
    std::vector<ScheduleRow> built;
    if (Failure failure = appendNewRun(plan, asset, settings, built))
        return detail::refused(std::move(result), *failure);
    result.rows = std::move(built);
    // No input rows exist here, so each row is marked as new.
    result.sourceIndex.assign(result.rows.size(), -1);
    return result;
}

ScheduleResult replanForValueChange(const Plan& plan, const std::vector<ScheduleRow>& rows,
                                    const AssetFigures& asset, const ScheduleSettings& settings) {
    ScheduleResult result = detail::resultFrom(plan, rows);
    if (plan.nodosec <= 0) return result;

    // Posted rows in period order, with their own numbers: posting lines and accounting
    // marks name a row by (asset, period).
    std::vector<int> posted;
    // Indexes are sorted instead of rows, because the same list then serves as sourceIndex and
    // ties each kept row to its input row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isPosted()) posted.push_back(int(i));
    // Stable, so posted rows sharing a period number stay in held order.
    std::stable_sort(posted.begin(), posted.end(),
                     [&rows](int a, int b) { return rows[std::size_t(a)].secno < rows[std::size_t(b)].secno; });
    result.rows.clear();
    result.sourceIndex = posted;
    for (const int index : posted) result.rows.push_back(rows[std::size_t(index)]);

    ReplanStart from;
    from.anyPosted = !posted.empty();
    // After the sort the last row has the highest number: posted periods 1, 2 and 5 make the run
    // start at 6.
    from.firstPeriod = posted.empty() ? 1 : int(result.rows.back().secno.toLongLong()) + 1;
    from.start = posted.empty() ? asset.getdate : result.rows.back().edepdate.addDays(1);
    std::vector<ScheduleRow> run;
    // The unposted rows have already left result, so a refusal starts again from the input to hand
    // back the full schedule.
    if (Failure failure = appendReplanRun(plan, asset, settings, from, asset.presentValue(), run))
        return detail::refused(detail::resultFrom(plan, rows), *failure);
    detail::appendBuiltRows(result, std::move(run));
    return result;
}

}  // namespace orlex::depreciation
