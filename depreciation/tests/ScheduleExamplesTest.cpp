// The worked figures of the schedule rules, one table: each case runs a rule on a
// small fixture and checks every charge and the last book value.
#include "ScheduleTestSupport.h"

#include "depreciation/ColumnRecalculation.h"
#include "depreciation/RateCalculation.h"
#include "depreciation/SavePreparation.h"
#include "depreciation/ScheduleExtension.h"
#include "depreciation/ScheduleGeneration.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orlex::depreciation;
using namespace orlex::depreciation::testing;
using orlex::text::Date;
using orlex::text::Decimal;

namespace {

// Agrees to whatever is asked and drops the message, so a case that re-plans, extends or
// recalculates goes through to its figures.
const Question yes = [](std::string_view) { return true; };

// The count is cast to an unsigned size, so it must not be negative.
std::vector<std::string> repeat(const char* value, int times) { return std::vector<std::string>(std::size_t(times), value); }

// Concatenates the parts in order: {"16"}, eight times "33" and {"30"} become the ten charges of
// the prorated run.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Fills the settings by position: decimal places, proration by days, and whether the typed count
// of done periods is used.
ScheduleSettings decimals(int d, bool byDays = false, bool doneEditable = false) { return {d, byDays, doneEditable}; }

// A monthly straight-line schedule of 12 periods of 100 from 2024-01-01, the first
// `posted` of them posted, followed by a blank grid row.
std::vector<ScheduleRow> twelveMonths(int posted) {
    // The caller's plan must carry the matching done count itself, because this one is used just
    // to build the rows. At most 12 rows can be posted, since the marking loop indexes them
    // without a check.
    const Plan plan = planOf(Method::StraightLine, PeriodKind::Month, 12);
    auto rows = generateSchedule(plan, {}, assetOf("1200", "0", "0", day(2024, 1, 1)), decimals(0), yes).rows;
    for (int i = 0; i < posted; ++i) rows[std::size_t(i)].depmark = 1;
    // The blank row makes the fixture look like the content of an edited grid, so re-plans also
    // have to cope with a row that holds nothing.
    rows.push_back(ScheduleRow{});
    return rows;
}

// One line of the table: a rule call and what it must give. The calls sit in functions so that
// rules with different parameters, such as generation, extension and save, share one checking
// loop.
struct Example {
    const char* name;
    std::function<ScheduleResult()> run;
    // Compared as text in shortest notation, one entry for each row, so the number of rows is
    // checked as well.
    std::vector<std::string> charges;
    const char* lastBook;
    // Switched off where rows are dropped without recomputing the others, because accumulated
    // figures then jump by more than one charge.
    bool accumulatesRowByRow = true;
};

}  // namespace

// Straight-line charges are rounded and the last row takes what is left: 1000 over 3 gives 333,
// 333 and 334. Proration from 16 March charges 16 of 31 days, so 31 becomes 16. The other 294
// spread over nine rows gives 33 eight times and 30 at the end. Fixed-rate charges keep four
// decimals even with the setting at 0, and their last row is not adjusted, so the book value ends
// at 100.0338 and not at the residual of 100.
TEST(ScheduleExamples, ChargesAndLastBookValue) {
    const Example examples[] = {
        {"straight-line yearly 1000 over 3",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Year, 3), {},
                                      assetOf("1000", "0", "0", day(2023, 7, 15)), decimals(0), yes); },
         {"333", "333", "334"}, "0"},
        {"monthly proration from the 16th",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 10), {},
                                      assetOf("310", "0", "0", day(2024, 3, 16)), decimals(0, true), yes); },
         join({{"16"}, repeat("33", 8), {"30"}}), "0"},
        {"monthly without proration",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 10), {},
                                      assetOf("310", "0", "0", day(2024, 3, 16)), decimals(0), yes); },
         repeat("31", 10), "0"},
        {"proration from the first of a month takes the full charge",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 3), {},
                                      assetOf("300", "0", "0", day(2024, 4, 1)), decimals(0, true), yes); },
         repeat("100", 3), "0"},
        {"proration of a single period charges T - R",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 1), {},
                                      assetOf("310", "0", "10", day(2024, 3, 16)), decimals(0, true), yes); },
         {"300"}, "10"},
        {"two decimals",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Year, 3), {},
                                      assetOf("700", "0", "0", day(2023, 1, 1)), decimals(2), yes); },
         {"233.33", "233.33", "233.34"}, "0"},
        {"fixed-rate 0.3690",
         [] { return generateSchedule(planOf(Method::FixedRate, PeriodKind::Year, 5, "0.369"), {},
                                      assetOf("1000", "0", "100", day(2023, 1, 1)), decimals(0), yes); },
         {"369", "232.839", "146.9214", "92.7074", "58.4984"}, "100.0338"},
        {"re-plan keeps three posted periods and spreads U over m",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 12, "0", 3), twelveMonths(3),
                                      assetOf("1500", "300", "0", day(2024, 1, 1)), decimals(0), yes); },
         join({repeat("100", 3), repeat("133", 8), {"136"}}), "0"},
        {"re-plan with typed done periods numbers from done + 1",
         [] { return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 12, "0", 5), twelveMonths(3),
                                      assetOf("1500", "300", "0", day(2024, 1, 1)), decimals(0, false, true), yes); },
         join({repeat("100", 3), repeat("171", 6), {"174"}}), "0"},
        // Fixed-rate re-plans decline from the present value, so the run continues
        // the balance where the posted period left it.
        {"fixed-rate re-plan after a posted period",
         [] {
             // The posted row leaves a book value of 631, so the next charge is 631 * 0.369 =
             // 232.839. The figures then match the uninterrupted fixed-rate case above.
             std::vector<ScheduleRow> rows = {
                 postedRow(1, day(2023, 1, 1), day(2023, 12, 31), "369", "369", "631", "1000"), ScheduleRow{}};
             return generateSchedule(planOf(Method::FixedRate, PeriodKind::Year, 5, "0.369", 1), rows,
                                     assetOf("1000", "369", "100", day(2023, 1, 1)), decimals(0), yes);
         },
         {"369", "232.839", "146.9214", "92.7074", "58.4984"}, "100.0338"},
        // With A above 0 the later rows share U - p, so no row takes a negative charge.
        {"prorated re-plan over earlier depreciation",
         [] {
             // One open row with a number and a charge gives the rule an existing schedule to
             // replace. Nothing is posted, so the whole run is rebuilt and the 31 disappears.
             std::vector<ScheduleRow> rows(1);
             rows[0].secno = Decimal(1);
             rows[0].depcost = Decimal(31);
             // The open amount is 310 - 200 = 110, or 11 a month. The first row takes 11 * 16 /
             // 31, rounded to 6. The other 104 over nine rows gives 12 eight times, and the last
             // row takes the remaining 8.
             return generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 10), rows,
                                     assetOf("310", "200", "0", day(2024, 3, 16)), decimals(0, true), yes);
         },
         join({{"6"}, repeat("12", 8), {"8"}}), "0"},
        {"extension of a finished schedule down to the new residual",
         [] {
             // These are the figures after the nine periods have run, 900 accumulated and 100
             // left. The rows themselves are generated below from the same asset with nothing
             // accumulated.
             const AssetFigures asset = assetOf("1000", "900", "100", day(2024, 1, 1));
             const Plan plan = planOf(Method::StraightLine, PeriodKind::Month, 9);
             auto rows = generateSchedule(plan, {}, assetOf("1000", "0", "100", day(2024, 1, 1)), decimals(0), yes).rows;
             const ExtensionDialog dialog = [](Decimal, PeriodKind) {
                 // Going from the old residual of 100 to 40 leaves 60 for three months, hence
                 // three added charges of 20.
                 return ExtensionChoice{Decimal(40), PeriodKind::Month, 3};
             };
             return extendSchedule(plan, rows, asset, decimals(0), dialog, yes);
         },
         join({repeat("100", 9), repeat("20", 3)}), "40"},
        {"recalculation of a single row",
         [] {
             // A single row is also the last row, and there the book value decides the charge:
             // 1000 - 650 = 350 replaces the 300 entered here.
             ScheduleRow row;
             row.secno = Decimal(1);
             row.initdep = Decimal(1000);
             row.depcost = Decimal(300);
             row.baldep = Decimal(650);
             return recalculateColumns(planOf(Method::Custom, PeriodKind::Custom, 1), {row}, yes);
         },
         {"350"}, "650"},
        {"save drops rows without a charge, posted or not",
         [] {
             // Of the seven rows left, the posted row 1 and the open row 5 have no charge and are
             // dropped, which leaves five charges of 100. The book value of the last row stays at
             // 500, as it was generated for seven periods, because the save does not recompute the
             // columns.
             auto rows = twelveMonths(2);
             rows.pop_back();
             rows[1].depcost = Decimal(0);
             rows[5].depcost = Decimal(0);
             rows.resize(7);
             return prepareSave(planOf(Method::StraightLine, PeriodKind::Month, 12), rows, decimals(0));
         },
         repeat("100", 5), "500", false},
    };
    for (const auto& example : examples) {
        const ScheduleResult result = example.run();
        // A question answered with no or a failed check would show up here as another outcome,
        // before the figures are compared.
        EXPECT_EQ(result.outcome, RuleOutcome::Done) << example.name;
        EXPECT_EQ(charges(result.rows), example.charges) << example.name;
        // Must stop the test, since back() on an empty vector is undefined.
        ASSERT_FALSE(result.rows.empty()) << example.name;
        EXPECT_EQ(result.rows.back().baldep, dec(example.lastBook)) << example.name;
        // Starts at the second row because the first accumulated figure may include earlier
        // depreciation. In the prorated re-plan it is 206 after a charge of 6.
        for (std::size_t i = 1; example.accumulatesRowByRow && i < result.rows.size(); ++i)
            EXPECT_EQ(result.rows[i].accdep, result.rows[i - 1].accdep + result.rows[i].depcost) << example.name;
    }
}

// Checks all three figures of a row together, as charge/accumulated/book, for a new schedule and
// for the rows an extension adds.
TEST(ScheduleExamples, StraightLineColumnsOfEveryRow) {
    const auto result = generateSchedule(planOf(Method::StraightLine, PeriodKind::Year, 3), {},
                                         assetOf("1000", "0", "0", day(2023, 7, 15)), decimals(0), yes);
    EXPECT_EQ(figures(result.rows), (std::vector<std::string>{"333/333/667", "333/666/334", "334/1000/0"}));

    const auto extended = extendSchedule(
        planOf(Method::StraightLine, PeriodKind::Month, 9),
        generateSchedule(planOf(Method::StraightLine, PeriodKind::Month, 9), {},
                         assetOf("1000", "0", "100", day(2024, 1, 1)), decimals(0), yes).rows,
        assetOf("1000", "900", "100", day(2024, 1, 1)), decimals(0),
        [](Decimal, PeriodKind) { return ExtensionChoice{Decimal(40), PeriodKind::Month, 3}; }, yes);
    // The schedule had nine rows, so the added ones begin at offset 9. They carry on from 900
    // accumulated and a book value of 100, which makes the first one 20/920/80.
    const std::vector<ScheduleRow> added(extended.rows.begin() + 9, extended.rows.end());
    EXPECT_EQ(figures(added), (std::vector<std::string>{"20/920/80", "20/940/60", "20/960/40"}));
    EXPECT_EQ(added.front().secno, Decimal(10));
    // Nine months from 1 January end on 30 September, so the extension opens the next day.
    EXPECT_EQ(added.front().bdepdate, day(2024, 10, 1));
}

// Before any depreciation the straight-line rate is (1000 - 100) / 5 / 1000 = 0.18 and the fixed
// rate is 1 - (100 / 1000)^(1/5) = 0.369. Results are rounded to four decimals.
TEST(ScheduleExamples, Rates) {
    struct Case { const char* name; Method method; const char* accumulated; int periods; int done; const char* rate; };
    const Case cases[] = {
        {"straight-line before depreciation", Method::StraightLine, "0", 5, 0, "0.18"},
        {"fixed-rate before depreciation", Method::FixedRate, "0", 5, 0, "0.369"},
        // After depreciation: (U / m) / PV = (500 / 3) / 600 and 1 - (100 / 600)^(1/3).
        {"straight-line after depreciation", Method::StraightLine, "400", 5, 2, "0.2778"},
        {"fixed-rate after depreciation", Method::FixedRate, "400", 5, 2, "0.4497"},
        {"custom keeps its rate", Method::Custom, "0", 5, 0, "0.5"},
        {"no open periods keeps the rate", Method::StraightLine, "400", 5, 5, "0.5"},
    };
    for (const auto& c : cases) {
        // The plan starts with a rate of 0.5, which none of the formulas gives here, so a rate
        // that was kept can be told from one that was calculated.
        Plan plan = planOf(c.method, PeriodKind::Year, c.periods, "0.5", c.done);
        // Clears the open count that planOf filled in, so that the check below proves
        // calculateRates sets it.
        plan.nodosec = 0;
        const RateResult result = calculateRates(plan, assetOf("1000", c.accumulated, "100", day(2023, 1, 1)), true);
        EXPECT_EQ(result.outcome, RuleOutcome::Done) << c.name;
        EXPECT_EQ(result.plan.deprate, dec(c.rate)) << c.name;
        // The open count is updated even where the rate is kept: the custom plan gets 5 and the
        // finished plan gets 5 - 5 = 0.
        EXPECT_EQ(result.plan.nodosec, c.periods - c.done) << c.name;
    }
}
