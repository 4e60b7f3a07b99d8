// Shared helpers of the schedule rules.
#include "depreciation/detail/ScheduleEditing.h"

#include <string>

namespace orlex::depreciation::detail {

// sourceIndex runs parallel to rows: three input rows give 0, 1, 2. Whatever adds or removes rows
// later must change both lists.
ScheduleResult resultFrom(const Plan& plan, const std::vector<ScheduleRow>& rows) {
    ScheduleResult result;
    result.plan = plan;
    result.rows = rows;
    result.sourceIndex.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) result.sourceIndex.push_back(int(i));
    return result;
}

ScheduleResult refused(ScheduleResult result, std::string_view message) {
    result.outcome = RuleOutcome::Refused;
    result.messages.emplace_back(message);
    return result;
}

// One -1 is pushed per built row, so both lists stay equally long.
void appendBuiltRows(ScheduleResult& result, std::vector<ScheduleRow> built) {
    result.rows.reserve(result.rows.size() + built.size());
    for (auto& row : built) {
        result.rows.push_back(std::move(row));
        result.sourceIndex.push_back(-1);
    }
}

// All three tests must hold: a row with one date typed, or with only a charge, stays.
void removeBlankRows(ScheduleResult& result) {
    eraseRowsIf(result, [](const ScheduleRow& row) {
        return row.bdepdate.isEmpty() && row.edepdate.isEmpty() && row.depcost.isZero();
    });
}

// The test for no rows comes first because front() needs one. A posted first row counts as content
// even with period 0.
bool countsAsEmpty(const std::vector<ScheduleRow>& rows) {
    return rows.empty() || (rows.front().secno.isZero() && !rows.front().isPosted());
}

bool passesGenerateGuard(const Plan& plan, const AssetFigures& asset) {
    return !asset.remainingAmount().isZero() && plan.sectype != PeriodKind::None && plan.depsec > 0;
}

}  // namespace orlex::depreciation::detail
