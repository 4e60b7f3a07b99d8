// The rate of a plan and its open periods, from the asset's figures.
#pragma once

#include "depreciation/AssetFigures.h"
#include "depreciation/Plan.h"
#include "depreciation/ScheduleResult.h"

#include <string>
#include <vector>

namespace orlex::depreciation {

struct RateResult {
    RuleOutcome outcome = RuleOutcome::Done;
    std::vector<std::string> messages;
    Plan plan;      // nodosec and deprate set
};

// Sets m = n - done and the rate r (four decimals). Before any depreciation (A <= 0)
// straight-line r = ((T - R) / n) / T and fixed-rate r = 1 - (R / T)^(1/n); after it,
// U, PV and m take the places of T - R, T and n. Custom plans keep their rate, and so
// does any plan whose figures give no sound rate (a zero divisor, a fixed-rate ratio
// outside 0..1). In the edit state a period count below the done periods is refused.
RateResult calculateRates(const Plan& plan, const AssetFigures& asset, bool editState);

}  // namespace orlex::depreciation
