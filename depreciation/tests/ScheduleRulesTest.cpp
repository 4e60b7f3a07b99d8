// Behaviour of the schedule rules around their figures: the checks that refuse,
// the questions and dialogs, which rows are kept, and what the plan takes.
#include "ScheduleTestSupport.h"

#include "depreciation/ColumnRecalculation.h"
#include "depreciation/RateCalculation.h"
#include "depreciation/SavePreparation.h"
#include "depreciation/ScheduleExtension.h"
#include "depreciation/ScheduleGeneration.h"
#include "depreciation/ScheduleMessages.h"

#include <gtest/gtest.h>

using namespace orlex::depreciation;
using namespace orlex::depreciation::testing;
using orlex::text::Date;
using orlex::text::Decimal;

namespace {

// Answers every question with `answer` and records what was asked.
struct ScriptedQuestion {
    // Yes is the default, so a plain ScriptedQuestion agrees and ScriptedQuestion{false} declines.
    bool answer = true;
    // Holds copies of the messages, in the order asked, across all calls that use this object.
    std::vector<std::string> asked;
    // The returned function keeps a pointer to this object, so the object must outlive it and stay
    // in place. The answer is read when the question is asked, not when the function is made.
    Question ask() {
        return [this](std::string_view message) {
            asked.emplace_back(message);
            return answer;
        };
    }
};

// With nothing accumulated and no residual the full 1200 is spread, which gives round charges: 100
// over 12 months, 200 over 6 and 400 over 3.
const AssetFigures kAsset = assetOf("1200", "0", "0", day(2024, 1, 1));

// Builds the rows through generateSchedule itself and then marks the first ones as posted. No
// blank row is added, and posted must not exceed periods because the loop does not check the
// index.
std::vector<ScheduleRow> monthlySchedule(int periods, int posted) {
    ScriptedQuestion q;
    auto rows = generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, periods), {}, kAsset, {}, q.ask()).rows;
    for (int i = 0; i < posted; ++i) rows[std::size_t(i)].depmark = 1;
    return rows;
}

// A dialog that ignores what it is offered and confirms the given choice. The lambda copies the
// pointer to the residual text, not the text, so pass a string literal.
ExtensionDialog choosing(const char* residual, PeriodKind kind, int count) {
    return [=](Decimal, PeriodKind) { return std::optional<ExtensionChoice>(ExtensionChoice{dec(residual), kind, count}); };
}

}  // namespace

// Each case breaks one precondition and expects one message. The failed checks come before the
// question, so the user is not asked about a schedule that cannot be built. This holds for the
// re-plan case too, where rows already exist.
TEST(ScheduleGeneration, RefusesWhatCannotBeBuilt) {
    Plan noKind = planOf(Method::StraightLine, PeriodKind::None, 12);
    Plan openZero = planOf(Method::StraightLine, PeriodKind::Month, 12);
    // Leaves the period count at 12 but no open periods, so together with existing rows there is
    // nothing to divide the open amount by.
    openZero.nodosec = 0;
    struct Case { const char* name; Plan plan; std::vector<ScheduleRow> rows; AssetFigures asset; std::string_view message; };
    // A fixed rate of -1 doubles the balance every year, so 1200 reaches 1258291200 after 20 of
    // the 40 years. The amount check therefore has to look at the built rows and not just at the
    // asset's total.
    const Case cases[] = {
        {"no asset chosen", planOf(Method::StraightLine, PeriodKind::Month, 12), {}, AssetFigures{},
         messages::kGenerateGuard},
        {"no period count", planOf(Method::StraightLine, PeriodKind::Month, 0), {}, kAsset, messages::kGenerateGuard},
        {"no period kind", noKind, {}, kAsset, messages::kGenerateGuard},
        {"straight-line re-plan without open periods", openZero, monthlySchedule(12, 2), kAsset,
         messages::kGenerateGuard},
        {"more than 999 periods", planOf(Method::StraightLine, PeriodKind::Month, 1000), {}, kAsset,
         messages::kTooManyPeriods},
        {"amount beyond nine digits", planOf(Method::StraightLine, PeriodKind::Year, 2), {},
         assetOf("2000000000", "0", "0", day(2024, 1, 1)), messages::kAmountTooLarge},
        {"fixed-rate balance beyond nine digits", planOf(Method::FixedRate, PeriodKind::Year, 40, "-1"), {},
         kAsset, messages::kAmountTooLarge},
        {"no acquisition date", planOf(Method::StraightLine, PeriodKind::Year, 2), {},
         assetOf("1200", "0", "0", Date()), messages::kNoStartDate},
    };
    for (const auto& c : cases) {
        ScriptedQuestion q;
        const auto result = generateSchedule(c.plan, c.rows, c.asset, {}, q.ask());
        EXPECT_EQ(result.outcome, RuleOutcome::Refused) << c.name;
        // Exactly one message is expected: a refusal does not collect further complaints.
        EXPECT_EQ(result.messages, std::vector<std::string>{std::string(c.message)}) << c.name;
        // A refusal hands back as many rows as it was given, 12 in the re-plan case.
        EXPECT_EQ(result.rows.size(), c.rows.size()) << c.name;
        EXPECT_TRUE(q.asked.empty()) << c.name;
    }
}

// A grid holding just a blank row counts as empty: the row is dropped and no re-plan question is
// asked.
TEST(ScheduleGeneration, NewRowsCarryThePlanAndDropTheBlankRow) {
    Plan plan = planOf(Method::StraightLine, PeriodKind::Year, 2, "0.5");
    ScriptedQuestion q;
    const auto result = generateSchedule(plan, {ScheduleRow{}}, assetOf("1000", "0", "100", day(2023, 7, 15)), {}, q.ask());
    ASSERT_EQ(result.rows.size(), 2u);
    EXPECT_TRUE(q.asked.empty());
    // An index of -1 marks a row the rule created, while a kept row carries its position in the
    // input.
    EXPECT_EQ(result.sourceIndex, (std::vector<int>{-1, -1}));
    for (const auto& row : result.rows) {
        EXPECT_EQ(row.astno, "A001");
        EXPECT_EQ(row.initdep, Decimal(1000));
        // The plan's rate is copied to the rows although the method is straight-line.
        EXPECT_EQ(row.deprate, dec("0.5"));
        EXPECT_EQ(row.depmark, 0);
        EXPECT_EQ(row.tsecno, "");
        EXPECT_EQ(row.accmark, 0);
    }
    EXPECT_EQ(result.rows[1].edepdate, day(2025, 7, 14));

    // A custom method or a custom period kind has nothing to generate. The result is still Done,
    // so callers must not take an empty schedule for a refusal.
    for (Plan custom : {planOf(Method::Custom, PeriodKind::Year, 2), planOf(Method::StraightLine, PeriodKind::Custom, 2)}) {
        const auto none = generateSchedule(custom, {}, kAsset, {}, q.ask());
        EXPECT_EQ(none.outcome, RuleOutcome::Done);
        EXPECT_TRUE(none.rows.empty());
    }
}

TEST(ScheduleGeneration, FixedRateWithoutResidualWarnsAndBuilds) {
    ScriptedQuestion q;
    const auto result = generateSchedule(planOf(Method::FixedRate, PeriodKind::Year, 2, "0.5"), {}, kAsset, {}, q.ask());
    EXPECT_EQ(result.outcome, RuleOutcome::Done);
    EXPECT_EQ(result.messages, std::vector<std::string>{std::string(messages::kFixedRateResidual)});
    EXPECT_EQ(charges(result.rows), (std::vector<std::string>{"600", "300"}));
}

// The rows passed in are not changed by the declined call, so the second call starts from the same
// input, blank row included.
TEST(ScheduleReplan, AsksKeepsPostedRowsAndRebuildsTheRest) {
    auto rows = monthlySchedule(12, 3);
    // A marker on a posted row, used below to show that the row is carried over and not rebuilt.
    rows[1].tsecno = "X";
    rows.push_back(ScheduleRow{});
    const Plan plan = planOf(Method::StraightLine, PeriodKind::Month, 12, "0", 3);
    const AssetFigures asset = assetOf("1500", "300", "0", day(2024, 1, 1));

    ScriptedQuestion no{false};
    const auto declined = generateSchedule(plan, rows, asset, {}, no.ask());
    EXPECT_EQ(no.asked, std::vector<std::string>{std::string(messages::kReplanQuestion)});
    EXPECT_EQ(declined.outcome, RuleOutcome::Declined);
    EXPECT_EQ(declined.rows.size(), 12u);  // the blank row stays removed

    ScriptedQuestion yes;
    const auto replanned = generateSchedule(plan, rows, asset, {}, yes.ask());
    ASSERT_EQ(replanned.rows.size(), 12u);
    // The three posted rows keep their places and the nine open ones are all new.
    EXPECT_EQ(replanned.sourceIndex, (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(replanned.rows[1].tsecno, "X");
    EXPECT_EQ(replanned.rows[3].secno, Decimal(4));
    EXPECT_EQ(replanned.rows[3].bdepdate, day(2024, 4, 1));
    // A re-plan by the user shows the asset's full value of 1500 in new rows, unlike the value
    // change in the next test, which opens at the present value.
    EXPECT_EQ(replanned.rows[3].initdep, Decimal(1500));
    // The open 1500 - 300 = 1200 over nine periods is 133 after rounding, added to the 300 already
    // taken.
    EXPECT_EQ(replanned.rows[3].accdep, Decimal(300 + 133));

    // Three posted rows followed by an open copy numbered 4, in a plan of three periods that are
    // all done.
    auto allPosted = monthlySchedule(3, 3);
    allPosted.push_back(allPosted.back());
    allPosted.back().depmark = 0;
    allPosted.back().secno = Decimal(4);
    const auto none = generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 3, "0", 3), allPosted, asset, {},
                                       yes.ask());
    // Nothing is left to plan, so the posted rows stay, the extra open row goes and the rule still
    // finishes as Done.
    EXPECT_EQ(none.outcome, RuleOutcome::Done);
    EXPECT_EQ(none.sourceIndex, (std::vector<int>{0, 1, 2}));
}

// This variant takes no question, so it replaces the open rows without asking. Posted rows come
// back sorted by period number, with their numbers unchanged even where there is a gap.
TEST(ScheduleReplan, ValueChangeKeepsPostedPeriodNumbersAndOpensAtPresentValue) {
    auto stored = monthlySchedule(12, 3);
    // Posted rows stored out of order and with a gap in their numbers: 1, 2 and 5.
    std::swap(stored[0], stored[2]);
    // After the swap the March row is stored first and becomes period 5, while January, still
    // period 1, is stored third. This is what the source indexes 2, 1, 0 below reflect.
    stored[0].secno = Decimal(5);
    Plan plan = planOf(Method::StraightLine, PeriodKind::Month, 12, "0", 3);
    const AssetFigures asset = assetOf("1500", "300", "0", day(2024, 1, 1));
    const auto result = replanForValueChange(plan, stored, asset, {});
    // The new rows are counted from the highest posted number, 12 - 5 = 7, not from the nine open
    // periods in the plan. The check is fatal because the lines below index into the rows.
    ASSERT_EQ(result.rows.size(), 3u + 7u) << "periods 6 to 12 after the posted 1, 2 and 5";
    EXPECT_EQ(result.sourceIndex[0], 2);
    EXPECT_EQ(result.sourceIndex[1], 1);
    EXPECT_EQ(result.sourceIndex[2], 0);
    const int expected[] = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12};
    for (std::size_t i = 0; i < result.rows.size(); ++i) EXPECT_EQ(result.rows[i].secno, Decimal(expected[i]));
    // The highest posted period is the one stored first (period 5, March).
    EXPECT_EQ(result.rows[3].bdepdate, stored[0].edepdate.addDays(1));
    // Opens at 1500 - 300, the value left after the posted depreciation.
    EXPECT_EQ(result.rows[3].initdep, Decimal(1200));
    EXPECT_EQ(result.rows.back().baldep, Decimal(0));

    // Without open periods the schedule is returned as stored, open rows included, and each source
    // index is the row's own position.
    plan.nodosec = 0;
    const auto untouched = replanForValueChange(plan, stored, asset, {});
    EXPECT_EQ(untouched.rows.size(), stored.size());
    EXPECT_EQ(untouched.sourceIndex.back(), 11);
}

// The last argument decides how 2 periods with 3 done are treated: while editing it is refused,
// otherwise the open count simply becomes 2 - 3 = -1.
TEST(ScheduleRates, RefusesFewerPeriodsThanDoneWhileEditing) {
    const Plan plan = planOf(Method::StraightLine, PeriodKind::Year, 2, "0.5", 3);
    const auto editing = calculateRates(plan, kAsset, true);
    EXPECT_EQ(editing.outcome, RuleOutcome::Refused);
    EXPECT_EQ(editing.messages, std::vector<std::string>{std::string(messages::kPeriodsBelowDone)});
    EXPECT_EQ(editing.plan.nodosec, plan.nodosec);
    EXPECT_EQ(calculateRates(plan, kAsset, false).plan.nodosec, -1);
    // Nothing to divide by or no sound root: the rate is left alone.
    for (Plan unsound : {planOf(Method::StraightLine, PeriodKind::Year, 0, "0.5"),
                         planOf(Method::FixedRate, PeriodKind::Year, 5, "0.5")}) {
        EXPECT_EQ(calculateRates(unsound, assetOf("100", "0", "200", day(2024, 1, 1)), true).plan.deprate, dec("0.5"));
        EXPECT_EQ(calculateRates(unsound, AssetFigures{}, true).plan.deprate, dec("0.5"));
    }
}

// Covers the ways out of an extension. The plan takes over the dialog's choice when the extension
// goes through, so a cancelled dialog or a no must leave it as it was.
TEST(ScheduleExtension, StopsAndDeclinesWithoutChangingThePlan) {
    Plan plan = planOf(Method::StraightLine, PeriodKind::Month, 12);
    // A recognisable value that neither the asset nor the dialog uses, so any write to it would
    // show.
    plan.restcost2 = Decimal(7);
    const auto rows = monthlySchedule(12, 0);
    const AssetFigures asset = assetOf("1200", "0", "100", day(2024, 1, 1));
    ScriptedQuestion q;

    const auto noResidual = extendSchedule(plan, rows, kAsset, {}, choosing("0", PeriodKind::Year, 1), q.ask());
    EXPECT_EQ(noResidual.messages, std::vector<std::string>{std::string(messages::kResidualZero)});

    // An empty optional is how the dialog reports that it was cancelled.
    const auto cancelled = extendSchedule(plan, rows, asset, {}, [](Decimal, PeriodKind) {
        return std::optional<ExtensionChoice>();
    }, q.ask());
    EXPECT_EQ(cancelled.outcome, RuleOutcome::Declined);
    EXPECT_EQ(cancelled.plan.restcost2, Decimal(7));

    ScriptedQuestion no{false};
    // The dialog confirmed 40 and yearly periods, but the no that follows discards both: the plan
    // keeps its 7 and its monthly kind.
    const auto answeredNo = extendSchedule(plan, rows, asset, {}, choosing("40", PeriodKind::Year, 2), no.ask());
    EXPECT_EQ(no.asked, std::vector<std::string>{std::string(messages::kExtendQuestion)});
    EXPECT_EQ(answeredNo.outcome, RuleOutcome::Declined);
    EXPECT_EQ(answeredNo.plan.restcost2, Decimal(7));
    EXPECT_EQ(answeredNo.plan.sectype, PeriodKind::Month);
    EXPECT_EQ(answeredNo.rows.size(), 12u);

    // With just a blank row there is no last row to continue from. The plan still takes the new
    // residual and kind, and no rows are added.
    const auto empty = extendSchedule(plan, {ScheduleRow{}}, asset, {}, choosing("40", PeriodKind::Year, 2), q.ask());
    EXPECT_EQ(empty.outcome, RuleOutcome::Done);
    EXPECT_EQ(empty.plan.restcost2, Decimal(40));
    EXPECT_EQ(empty.plan.sectype, PeriodKind::Year);
    EXPECT_TRUE(empty.rows.empty());

    // The new residual must be strictly below the old one, so an equal 100 is refused, and the
    // count must be at least 1. An empty result means the choice is valid.
    EXPECT_EQ(checkExtensionChoice(Decimal(100), {Decimal(100), PeriodKind::Year, 1}), messages::kNewResidualNotBelow);
    EXPECT_EQ(checkExtensionChoice(Decimal(100), {Decimal(40), PeriodKind::Year, 0}), messages::kExtensionCountMissing);
    EXPECT_EQ(checkExtensionChoice(Decimal(100), {Decimal(40), PeriodKind::Month, 3}), std::nullopt);
}

// The added periods follow the kind chosen in the dialog and not the plan's: a monthly schedule
// ending in December 2024 is continued by the years 2025 and 2026.
TEST(ScheduleExtension, YearlyFixedRateRunAfterTheLastRow) {
    Plan plan = planOf(Method::FixedRate, PeriodKind::Month, 12, "0.5", 2);
    const auto rows = monthlySchedule(12, 2);
    ScriptedQuestion q;
    const auto result = extendSchedule(plan, rows, assetOf("1200", "200", "100", day(2024, 1, 1)), {},
                                       choosing("40", PeriodKind::Year, 2), q.ask());
    ASSERT_EQ(result.rows.size(), 14u);
    // Both counts grow by the two added periods: 12 + 2 = 14 in total, of which 14 - 2 = 12 are
    // open.
    EXPECT_EQ(result.plan.depsec, 14);
    EXPECT_EQ(result.plan.nodosec, 12);
    EXPECT_EQ(result.plan.sectype, PeriodKind::Year);
    EXPECT_EQ(result.rows[12].secno, Decimal(13));
    EXPECT_EQ(result.rows[12].bdepdate, day(2025, 1, 1));
    EXPECT_EQ(result.rows[13].edepdate, day(2026, 12, 31));
    // From R = 100 at r = 0.5, carrying the last row's accumulated 1200 on.
    EXPECT_EQ(figures({result.rows[12], result.rows[13]}), (std::vector<std::string>{"50/1250/-50", "-25/1225/-25"}));
}

// Accumulated and book values are rebuilt from the charges, from the top down. The last row works
// the other way round: its book value is kept and its charge becomes the difference, here 750 - 10
// = 740.
TEST(ScheduleRecalculation, RewritesColumnsButNeverAPostedCharge) {
    auto rows = monthlySchedule(3, 0);
    rows[0].depcost = Decimal(50);
    rows[2].baldep = Decimal(10);
    ScriptedQuestion q;
    auto result = recalculateColumns(Plan{}, rows, q.ask());
    EXPECT_EQ(q.asked, std::vector<std::string>{std::string(messages::kRecalculateQuestion)});
    EXPECT_EQ(figures(result.rows), (std::vector<std::string>{"50/50/1150", "400/450/750", "740/1190/10"}));

    // Once the last row is posted its charge of 400 is fixed, so the book value gives way instead:
    // the 10 typed above is replaced by 750 - 400 = 350.
    rows[2].depmark = 1;
    result = recalculateColumns(Plan{}, rows, q.ask());
    EXPECT_EQ(figures(result.rows), (std::vector<std::string>{"50/50/1150", "400/450/750", "400/850/350"}));

    ScriptedQuestion no{false};
    EXPECT_EQ(recalculateColumns(Plan{}, rows, no.ask()).outcome, RuleOutcome::Declined);
    // An empty schedule ends as Declined even though the question would be answered with yes.
    EXPECT_EQ(recalculateColumns(Plan{}, {}, q.ask()).outcome, RuleOutcome::Declined);
}

// The first save counts the posted rows that survive. The second uses the done count typed into
// the plan, because its settings allow that.
TEST(ScheduleSave, CleansRowsSetsCountsAndResidual) {
    auto rows = monthlySchedule(6, 0);
    rows[0].depmark = 1;                          // posted, kept
    rows[1].depcost = Decimal(0);                 // no charge: dropped
    rows[2].depcost = Decimal(0);                 // posted without charge: dropped
    rows[2].depmark = 1;
    rows[3].secno = Decimal(0);                   // incomplete: dropped
    rows[4].secno = Decimal(0);                   // incomplete but posted with a charge: kept
    rows[4].depmark = 1;
    Plan plan = planOf(Method::StraightLine, PeriodKind::Month, 6, "0", 4);
    plan.astno = "A1";

    const auto counted = prepareSave(plan, rows, {});
    // The indexes refer to the input rows, so a caller can match the saved rows to the grid after
    // others were dropped.
    EXPECT_EQ(counted.sourceIndex, (std::vector<int>{0, 4, 5}));
    // Rows 0 and 4 are the posted ones kept, which replaces the 4 in the plan and leaves 6 - 2 = 4
    // open.
    EXPECT_EQ(counted.plan.donesec, 2);
    EXPECT_EQ(counted.plan.nodosec, 4);
    // Rows take the plan's number in place of their own A001, padded with blanks to 20 characters.
    EXPECT_EQ(counted.rows[0].astno, "A1" + std::string(18, ' '));
    // No residual is passed on to the asset while the plan's restcost2 is unset. Once it is 40,
    // the check below expects that value.
    EXPECT_FALSE(counted.assetResidual);

    plan.restcost2 = Decimal(40);
    const auto typed = prepareSave(plan, rows, {0, false, true});
    EXPECT_EQ(typed.plan.donesec, 4);
    EXPECT_EQ(typed.plan.nodosec, 2);
    EXPECT_EQ(typed.assetResidual, Decimal(40));

    // Ten digits in one column of a kept row are enough to refuse the whole save.
    rows[5].accdep = dec("1000000000");
    EXPECT_EQ(prepareSave(plan, rows, {}).outcome, RuleOutcome::Refused);
}
