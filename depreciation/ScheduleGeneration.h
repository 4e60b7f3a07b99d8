// Building a schedule and re-planning its open periods. The plan form's generate
// button, the batch amortisation and the value change slip all build through here.
#pragma once

#include "depreciation/AssetFigures.h"
#include "depreciation/Plan.h"
#include "depreciation/Question.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleRow.h"
#include "depreciation/ScheduleSettings.h"

#include <vector>

namespace orlex::depreciation {

// The generate button: refuses when there is nothing to spread, no period kind or
// no period count; drops blank grid rows; builds a new schedule when none is left,
// otherwise re-plans it (asking first through `ask`).
ScheduleResult generateSchedule(const Plan& plan, const std::vector<ScheduleRow>& rows,
                                const AssetFigures& asset, const ScheduleSettings& settings,
                                const Question& ask);

// Re-plan over an existing schedule: after the same checks and the question
// "已有紀錄", every unposted row is replaced by a run from the day after the last
// posted row (or the acquisition date) up to period n. Straight-line spreads U over
// the plan's open periods m and ends at R; fixed-rate starts from the present value.
ScheduleResult replanSchedule(const Plan& plan, const std::vector<ScheduleRow>& rows,
                              const AssetFigures& asset, const ScheduleSettings& settings,
                              const Question& ask);

// The rows 1..n of a new schedule from the acquisition date, without the generate
// checks or a clean-up: for callers that choose their own assets and plans.
// Refused only when n exceeds 999 periods, the acquisition date is empty or an
// amount does not fit its field.
ScheduleResult buildNewSchedule(const Plan& plan, const AssetFigures& asset,
                                const ScheduleSettings& settings);

// The re-plan that a change of the asset's cost makes, over the stored plan and
// rows: posted rows stay as stored (in period order, with their own numbers), the rest
// is rebuilt from the period after the highest posted one, from the day after its end,
// up to n; every new row opens at the present value.
// The done-periods setting is not read and nothing is asked. A plan with no open
// periods (m <= 0) keeps its rows as they are.
ScheduleResult replanForValueChange(const Plan& plan, const std::vector<ScheduleRow>& rows,
                                    const AssetFigures& asset, const ScheduleSettings& settings);

}  // namespace orlex::depreciation
