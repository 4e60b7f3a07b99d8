// Readies a plan and its rows for storing: drops rows that carry nothing, stamps the
// asset number, sets the done and open periods, and says which residual to write.
#pragma once

#include "depreciation/Plan.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleRow.h"
#include "depreciation/ScheduleSettings.h"

#include <vector>

namespace orlex::depreciation {

// Drops every row without a charge and every unposted row with period 0 (a posted
// row with a charge is always kept); every row takes the plan's asset number padded
// to 20 bytes; done = the posted rows, or the plan's own done periods when they are
// editable; open = n - done. `assetResidual` is the plan's `restcost2` when that is
// not 0. Refused when an amount does not fit its field or n exceeds 999, when two
// kept rows have one period number, or when a row's end date lies before its start.
ScheduleResult prepareSave(const Plan& plan, const std::vector<ScheduleRow>& rows, const ScheduleSettings& settings);

}  // namespace orlex::depreciation
