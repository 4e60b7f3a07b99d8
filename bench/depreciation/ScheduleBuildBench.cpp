// Cost of building straight-line monthly schedules by the rules against a bare loop
// that fills the same result structs with values worked out beforehand:
// 10,000 assets of 120 periods each, 1.2 million rows held in memory.
#include "depreciation/ScheduleGeneration.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace orlex::depreciation;
using orlex::text::Date;
using orlex::text::Decimal;

// Times two ways of producing the same set of schedules, one calling buildNewSchedule for each
// asset and one copying rows that call produced earlier. Both read a single shared portfolio,
// built on first use and constant afterwards. Google Benchmark runs each builder through
// buildSchedules, then main times both again with secondsFor and prints rules time over fill time.
constexpr int kAssets = 10000;
constexpr int kPeriods = 120;
constexpr int kTemplates = 16;

struct Portfolio {
    std::vector<Plan> plans;
    std::vector<AssetFigures> assets;
    ScheduleSettings settings{2, true, false};
    // Per template, the rows the rules build, for the bare loop to copy from.
    std::vector<std::vector<ScheduleRow>> precomputed;
};

// The static local runs the lambda on the first call only; later calls return the same object.
// That first call is expensive, so it has to happen outside timed code.
const Portfolio& portfolio() {
    static const Portfolio p = [] {
        Portfolio out;
        std::vector<AssetFigures> templates;
        // Day numbers stop at 28, so the date exists in every month and dereferencing the result
        // of make is valid. For t = 13 the arguments are 2020, 2 and 10.
        for (int t = 0; t < kTemplates; ++t)
            templates.push_back({Decimal(100000 + 7919 * t) + Decimal::fromScaled(37 * t, 2), Decimal(0),
                                 Decimal(10 * t), *Date::make(2015 + t % 8, 1 + t % 12, 1 + (5 * t) % 28)});
        for (int i = 0; i < kAssets; ++i) {
            Plan plan;
            plan.astno = "A" + std::to_string(1000000 + i);
            plan.deptype = Method::StraightLine;
            plan.sectype = PeriodKind::Month;
            plan.depsec = kPeriods;
            plan.nodosec = kPeriods;
            out.plans.push_back(plan);
            out.assets.push_back(templates[std::size_t(i % kTemplates)]);
        }
        // Plan t pairs with template t because asset t was given template t % kTemplates. This
        // needs kAssets to be at least kTemplates.
        for (int t = 0; t < kTemplates; ++t)
            out.precomputed.push_back(buildNewSchedule(out.plans[std::size_t(t)], templates[std::size_t(t)],
                                                       out.settings).rows);
        return out;
    }();
    return p;
}

std::vector<ScheduleResult> buildByRules() {
    const Portfolio& p = portfolio();
    std::vector<ScheduleResult> schedules;
    schedules.reserve(kAssets);
    for (int i = 0; i < kAssets; ++i)
        schedules.push_back(buildNewSchedule(p.plans[std::size_t(i)], p.assets[std::size_t(i)], p.settings));
    return schedules;
}

std::vector<ScheduleResult> fillPrecomputed() {
    const Portfolio& p = portfolio();
    std::vector<ScheduleResult> schedules;
    schedules.reserve(kAssets);
    for (int i = 0; i < kAssets; ++i) {
        const auto& source = p.precomputed[std::size_t(i % kTemplates)];
        ScheduleResult result;
        result.plan = p.plans[std::size_t(i)];
        result.rows.reserve(source.size());
        for (const auto& values : source) {
            ScheduleRow row;
            // The number comes from the asset's own plan, since the source rows were built from
            // one of the first 16 plans. Asset 37 copies template 5 but keeps A1000037.
            row.astno = result.plan.astno;
            row.secno = values.secno;
            row.bdepdate = values.bdepdate;
            row.edepdate = values.edepdate;
            row.depdate = values.depdate;
            row.initdep = values.initdep;
            row.deprate = values.deprate;
            row.depcost = values.depcost;
            row.accdep = values.accdep;
            row.baldep = values.baldep;
            result.rows.push_back(std::move(row));
        }
        // Takes its length from the filled rows, so it must follow the loop and precede the move
        // of result.
        result.sourceIndex.assign(result.rows.size(), -1);
        schedules.push_back(std::move(result));
    }
    return schedules;
}

template <std::vector<ScheduleResult> (*Build)()>
void buildSchedules(benchmark::State& state) {
    // Builds the portfolio before the timed loop, keeping set-up out of the first iteration.
    portfolio();
    for (auto _ : state) {
        auto schedules = Build();
        benchmark::DoNotOptimize(schedules.data());
    }
    state.counters["rows"] = benchmark::Counter(double(kAssets) * kPeriods, benchmark::Counter::kIsIterationInvariantRate);
}

double secondsFor(std::vector<ScheduleResult> (*build)()) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        auto schedules = build();
        benchmark::DoNotOptimize(schedules.data());
        // The clock is read while schedules is still alive, so freeing the rows is not counted
        // here, unlike in the buildSchedules loop.
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

BENCHMARK(buildSchedules<fillPrecomputed>)->Name("fill_precomputed")->Unit(benchmark::kMillisecond);
BENCHMARK(buildSchedules<buildByRules>)->Name("build_by_rules")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark filter may have skipped both builders, so this ensures the portfolio exists
    // before secondsFor starts its clock.
    portfolio();
    // Rules time over bare fill time, best of five runs each.
    std::printf("ratio: %.2f\n", secondsFor(buildByRules) / secondsFor(fillPrecomputed));
    return 0;
}
