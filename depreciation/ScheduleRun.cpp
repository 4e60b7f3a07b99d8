// Row building for straight-line and fixed-rate runs.
#include "depreciation/ScheduleRun.h"

#include "depreciation/PeriodDates.h"

namespace orlex::depreciation {

using text::Date;
using text::Decimal;

namespace {

// Builds the rows of one run and appends them to the caller's vector. Both builders take dates and
// shared fields from rowOf, carry the accumulated depreciation from row to row, and derive the
// book value as cost less accumulated. A false return leaves the vector at its earlier length, so
// callers see a whole run or none. Straight-line amounts follow the configured decimals,
// fixed-rate amounts the four stored ones.
constexpr int kStoredDecimals = 4;
const Decimal kAmountLimit = Decimal(1000000000);

int clampedDecimals(int d) { return d < 0 ? 0 : (d > kStoredDecimals ? kStoredDecimals : d); }

// j counts from 1 within the run: firstPeriod 13 and j = 1 give period 13. initdep is the same in
// each row of a run.
ScheduleRow rowOf(const RunSpec& run, int j) {
    const PeriodSpan span = periodOf(run.kind, run.start, j);
    ScheduleRow row;
    row.astno = run.astno;
    row.secno = Decimal(run.firstPeriod + j - 1);
    row.bdepdate = span.begin;
    row.edepdate = span.end;
    row.depdate = span.end;
    row.initdep = run.initdep;
    row.deprate = run.deprate;
    return row;
}

// Covers the amounts that change per row; initdep is checked once before the loop.
bool rowFits(const ScheduleRow& row) {
    return fitsAmountField(row.depcost) && fitsAmountField(row.accdep) && fitsAmountField(row.baldep);
}

// Days from the start to its month end, both counted, over the days of the month.
Decimal firstPeriodShare(Decimal charge, Date start, int decimals) {
    // A start on 16 April leaves 15 of 30 days, so a charge of 1000 becomes 500.
    const int days = Date::daysInMonth(start.year(), start.month());
    const int daysLeft = days - start.day() + 1;
    return (charge * Decimal(daysLeft)).div(Decimal(days), decimals);
}

bool runIsBuildable(const RunSpec& run) {
    return run.rowCount > 0 && (run.kind == PeriodKind::Year || run.kind == PeriodKind::Month);
}

}  // namespace

// The limit itself does not fit, and the sign is ignored.
bool fitsAmountField(Decimal amount) { return amount.abs() < kAmountLimit; }

bool appendStraightLineRun(const RunSpec& run, const StraightLineCharge& charge,
                           std::vector<ScheduleRow>& out) {
    // Nothing to build counts as success, with out unchanged.
    if (!runIsBuildable(run)) return true;
    if (charge.divisor <= 0 || !fitsAmountField(run.initdep) || !fitsAmountField(charge.amount)) return false;
    const int d = clampedDecimals(run.amountDecimals);
    const std::size_t before = out.size();
    out.reserve(before + std::size_t(run.rowCount));

    const Decimal regular = charge.amount.div(Decimal(charge.divisor), d);
    Decimal first = regular;
    Decimal later = regular;
    if (charge.prorateFirstPeriod && run.kind == PeriodKind::Month && !run.start.isEmpty()) {
        first = firstPeriodShare(regular, run.start, d);
        // The rest is spread again over the later rows: 12000 over 12 periods with a first charge
        // of 500 gives 11500 / 11 = 1045.45 each.
        if (run.rowCount > 1) later = (charge.amount - first).div(Decimal(run.rowCount - 1), d);
    }

    Decimal accumulated = run.openingAccumulated;
    for (int j = 1; j <= run.rowCount; ++j) {
        ScheduleRow row = rowOf(run, j);
        row.depcost = j == 1 ? first : later;
        accumulated += row.depcost;
        row.accdep = accumulated;
        row.baldep = run.totcost - accumulated;
        // The last row absorbs what rounding left. 10000 over 3 periods down to 0 gives 3333.33
        // twice, then 3333.34. Moving charge and accumulated by the same difference keeps accdep
        // plus baldep equal to the cost.
        if (j == run.rowCount && row.baldep != charge.targetResidual) {
            const Decimal difference = row.baldep - charge.targetResidual;
            row.depcost += difference;
            row.accdep += difference;
            row.baldep = charge.targetResidual;
        }
        if (!rowFits(row)) {
            // Removes the rows of this run already appended and keeps those that were there
            // before.
            out.resize(before);
            return false;
        }
        out.push_back(std::move(row));
    }
    return true;
}

bool appendFixedRateRun(const RunSpec& run, Decimal openingValue, std::vector<ScheduleRow>& out) {
    if (!runIsBuildable(run)) return true;
    if (!fitsAmountField(run.initdep) || !fitsAmountField(openingValue) || !fitsAmountField(run.deprate)) return false;
    const std::size_t before = out.size();
    out.reserve(before + std::size_t(run.rowCount));

    Decimal base = openingValue;
    Decimal accumulated = run.openingAccumulated;
    for (int j = 1; j <= run.rowCount; ++j) {
        ScheduleRow row = rowOf(run, j);
        // Both factors stay below 10^9 here, so the product cannot leave the range.
        row.depcost = (base * run.deprate).rounded(kStoredDecimals);
        accumulated += row.depcost;
        row.accdep = accumulated;
        row.baldep = run.totcost - accumulated;
        if (!rowFits(row)) {
            out.resize(before);
            return false;
        }
        // The next charge is taken on the balance just reached: 1000 at rate 0.2 charges 200, 160,
        // then 128. No row is adjusted to hit a residual.
        base = row.baldep;
        out.push_back(std::move(row));
    }
    return true;
}

}  // namespace orlex::depreciation
