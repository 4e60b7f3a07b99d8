// Straight-line and fixed-rate rates. The fixed-rate root is the one step taken in
// floating point; its result is rounded to the four stored decimals.
#include "depreciation/RateCalculation.h"

#include "depreciation/ScheduleMessages.h"

#include <cmath>
#include <optional>

namespace orlex::depreciation {

using text::Decimal;

namespace {

// Works on a copy of the plan, so the caller gets a changed plan back and its own stays as it was.
// calculateRates picks the base value and the period count, then hands both to the helper for the
// plan's method. A helper returns nullopt when its figures allow no rate, and the copy then keeps
// the deprate it came with.
constexpr int kRateDecimals = 4;
const Decimal kRateLimit = Decimal(100000);  // the rate field holds five integer digits

std::optional<Decimal> straightLineRate(Decimal spread, Decimal base, int periods) {
    if (periods <= 0 || base.isZero()) return std::nullopt;
    return spread.div(base * Decimal(periods), kRateDecimals);
}

std::optional<Decimal> fixedRate(Decimal residual, Decimal base, int periods) {
    if (periods <= 0 || base <= Decimal(0)) return std::nullopt;
    const double ratio = residual.toDouble() / base.toDouble();
    // Written as a negated range test so that a NaN, which fails both comparisons, is turned away
    // as well.
    if (!(ratio >= 0.0 && ratio <= 1.0)) return std::nullopt;
    return Decimal::fromDouble(1.0 - std::pow(ratio, 1.0 / periods), kRateDecimals);
}

}  // namespace

RateResult calculateRates(const Plan& plan, const AssetFigures& asset, bool editState) {
    RateResult result;
    result.plan = plan;
    if (editState && plan.depsec < plan.donesec) {
        result.outcome = RuleOutcome::Refused;
        result.messages.emplace_back(messages::kPeriodsBelowDone);
        return result;
    }
    result.plan.nodosec = plan.depsec - plan.donesec;

    const bool depreciated = asset.tdepcost > Decimal(0);
    // Both values switch together. Undepreciated, a cost of 10000 with residual 2000 over 4
    // periods gives 8000 / 40000 = 0.2.
    const int periods = depreciated ? result.plan.nodosec : plan.depsec;
    const Decimal base = depreciated ? asset.presentValue() : asset.totcost;
    std::optional<Decimal> rate;
    if (plan.deptype == Method::StraightLine)
        rate = straightLineRate(base - asset.restcost, base, periods);
    else if (plan.deptype == Method::FixedRate)
        rate = fixedRate(asset.restcost, base, periods);
    if (rate && rate->abs() < kRateLimit) result.plan.deprate = *rate;
    return result;
}

}  // namespace orlex::depreciation
