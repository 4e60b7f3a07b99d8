// Extension at term end: the dialog's choice, the plan's new counts and the run
// appended after the last row.
#include "depreciation/ScheduleExtension.h"

#include "depreciation/ScheduleMessages.h"
#include "depreciation/ScheduleRun.h"
#include "depreciation/detail/ScheduleEditing.h"

namespace orlex::depreciation {

using text::Decimal;

// Lengthens a schedule in a fixed order: ask the dialog, check its choice, drop blank rows, build
// the new run aside, ask the user, and only then commit. The new plan values are gathered in a
// separate copy and the new rows in a separate vector, so a stop on the way leaves the plan
// untouched. This check is run again on the dialog's answer, so a dialog that skips it cannot
// bring in a residual that is not lower, a count of 0 or an unsupported period kind.
std::optional<std::string_view> checkExtensionChoice(Decimal residual, const ExtensionChoice& choice) {
    if (choice.newResidual >= residual) return messages::kNewResidualNotBelow;
    if (choice.periodCount <= 0) return messages::kExtensionCountMissing;
    if (choice.kind != PeriodKind::Year && choice.kind != PeriodKind::Month) return messages::kExtensionKind;
    return std::nullopt;
}

ScheduleResult extendSchedule(const Plan& plan, const std::vector<ScheduleRow>& rows,
                              const AssetFigures& asset, const ScheduleSettings& settings,
                              const ExtensionDialog& dialog, const Question& ask) {
    ScheduleResult result = detail::resultFrom(plan, rows);
    const Decimal residual = asset.restcost;
    if (residual.isZero()) return detail::refused(std::move(result), messages::kResidualZero);

    // An unset dialog counts as a cancelled one.
    const std::optional<ExtensionChoice> choice = dialog ? dialog(residual, plan.sectype) : std::nullopt;
    if (!choice) {
        result.outcome = RuleOutcome::Declined;
        return result;
    }
    if (auto problem = checkExtensionChoice(residual, *choice)) return detail::refused(std::move(result), *problem);

    Plan extended = plan;
    extended.restcost2 = choice->newResidual;
    extended.sectype = choice->kind;
    detail::removeBlankRows(result);
    if (detail::countsAsEmpty(result.rows)) {
        result.plan = extended;
        return result;
    }

    // A reference into result.rows, so it must be read before rows are appended or the result is
    // moved away.
    const ScheduleRow& last = result.rows.back();
    const int rowCount = int(result.rows.size());
    extended.depsec = plan.depsec + choice->periodCount;
    extended.nodosec = extended.depsec - plan.donesec;
    // Plan periods and held rows are limited separately, because the two counts can differ.
    if (extended.depsec > detail::kMaxPeriods || rowCount + choice->periodCount > detail::kMaxPeriods)
        return detail::refused(std::move(result), messages::kTooManyPeriods);

    RunSpec run;
    run.astno = plan.astno;
    run.kind = choice->kind;
    run.start = last.edepdate.isEmpty() ? asset.getdate : last.edepdate.addDays(1);
    run.firstPeriod = rowCount + 1;
    run.rowCount = choice->periodCount;
    run.totcost = asset.totcost;
    run.openingAccumulated = last.accdep;
    run.initdep = asset.totcost;
    run.deprate = plan.deprate;
    run.amountDecimals = settings.amountDecimals;
    // Other methods get no rows and need no start date, yet the question is still asked and a Yes
    // still changes the plan.
    const bool buildsRows = plan.deptype == Method::StraightLine || plan.deptype == Method::FixedRate;
    if (buildsRows && run.start.isEmpty()) return detail::refused(std::move(result), messages::kNoStartDate);

    std::vector<ScheduleRow> built;
    bool fits = true;
    if (plan.deptype == Method::StraightLine) {
        // From 5000 down to 2000 over 6 periods charges 500 each. The false keeps the first period
        // whole, whatever the by-days setting says.
        const StraightLineCharge charge{residual - choice->newResidual, choice->periodCount, choice->newResidual,
                                        false};
        fits = appendStraightLineRun(run, charge, built);
    } else if (plan.deptype == Method::FixedRate) {
        fits = appendFixedRateRun(run, residual, built);
    }
    if (!fits) return detail::refused(std::move(result), messages::kAmountTooLarge);

    // Asked after the build, so a Yes cannot end in a refusal. An unset question counts as No.
    if (!ask || !ask(messages::kExtendQuestion)) {
        result.outcome = RuleOutcome::Declined;
        return result;
    }
    result.plan = extended;
    detail::appendBuiltRows(result, std::move(built));
    return result;
}

}  // namespace orlex::depreciation
