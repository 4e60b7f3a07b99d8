// Helpers the schedule rules share: the working result, row removal that keeps
// track of where each row came from, and the checks common to several rules.
#pragma once

#include "depreciation/AssetFigures.h"
#include "depreciation/Plan.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleRow.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace orlex::depreciation::detail {

inline constexpr int kMaxPeriods = 999;

// A message that stops a rule; nullopt when nothing stops it.
using Failure = std::optional<std::string_view>;

// The input rows as the starting point of a result, each naming its own index.
ScheduleResult resultFrom(const Plan& plan, const std::vector<ScheduleRow>& rows);

// Ends the rule with a message; the rows stay as they are in `result`.
ScheduleResult refused(ScheduleResult result, std::string_view message);

template <typename Predicate>
void eraseRowsIf(ScheduleResult& result, Predicate shouldErase) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        if (shouldErase(result.rows[i])) continue;
        if (kept != i) {
            result.rows[kept] = std::move(result.rows[i]);
            result.sourceIndex[kept] = result.sourceIndex[i];
        }
        ++kept;
    }
    result.rows.resize(kept);
    result.sourceIndex.resize(kept);
}

// Appends rows built by a rule (no source row).
void appendBuiltRows(ScheduleResult& result, std::vector<ScheduleRow> built);

// Removes the blank rows a grid adds for typing: both dates empty, no charge.
void removeBlankRows(ScheduleResult& result);

// No rows, or a first row that is incomplete (period 0) and not posted.
bool countsAsEmpty(const std::vector<ScheduleRow>& rows);

// Something to spread, a period kind and a period count.
bool passesGenerateGuard(const Plan& plan, const AssetFigures& asset);

}  // namespace orlex::depreciation::detail
