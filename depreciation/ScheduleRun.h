// Builds the rows of one run: consecutive period numbers, contiguous dates and the
// straight-line or fixed-rate charges. The rules above decide the run's figures.
#pragma once

#include "depreciation/Plan.h"
#include "depreciation/ScheduleRow.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

#include <string>
#include <vector>

namespace orlex::depreciation {

// What every row of a run shares.
struct RunSpec {
    std::string astno;
    PeriodKind kind = PeriodKind::None;     // Year or Month; other kinds build nothing
    text::Date start;                       // D, the first period's start
    int firstPeriod = 1;                    // period number of the first row
    int rowCount = 0;
    text::Decimal totcost;                  // T: book value = T - accumulated
    text::Decimal openingAccumulated;       // accumulated depreciation before the run
    text::Decimal initdep;                  // opening value shown on every row
    text::Decimal deprate;                  // rate label of every row
    int amountDecimals = 0;                 // d
};

struct StraightLineCharge {
    text::Decimal amount;                   // amount to spread
    int divisor = 1;                        // the charge is amount / divisor, rounded to d
    text::Decimal targetResidual;           // the last row's book value, exactly
    bool prorateFirstPeriod = false;        // first row charged by the days left in its month
};

// Amounts hold nine integer digits at most.
bool fitsAmountField(text::Decimal amount);

// Appends a straight-line run: every row takes the rounded charge, the first one
// prorated by days when asked (the later rows then share the rest of the amount),
// and the last row absorbs the difference to the target residual. Returns false,
// leaving `out` as it was, when an amount does not fit its field or the divisor is
// not positive.
[[nodiscard]] bool appendStraightLineRun(const RunSpec& run, const StraightLineCharge& charge,
                                         std::vector<ScheduleRow>& out);

// Appends a fixed-rate (declining balance) run: the first charge is openingValue x r,
// each later one the previous book value x r, kept to four decimals; nothing is
// absorbed on the last row. Returns false, leaving `out` as it was, when an amount
// does not fit its field.
[[nodiscard]] bool appendFixedRateRun(const RunSpec& run, text::Decimal openingValue,
                                      std::vector<ScheduleRow>& out);

}  // namespace orlex::depreciation
