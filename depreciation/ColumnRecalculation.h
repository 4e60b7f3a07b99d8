// Recomputes the accumulated and book columns of a schedule from its charges.
#pragma once

#include "depreciation/Plan.h"
#include "depreciation/Question.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleRow.h"

#include <vector>

namespace orlex::depreciation {

// After a Yes to the question, in held order: each row's accumulated depreciation is
// the previous one plus its charge and its book value is its opening value minus
// that. The last row keeps the book value it had: its charge takes up the
// difference, unless the row is posted, whose charge is never changed.
ScheduleResult recalculateColumns(const Plan& plan, const std::vector<ScheduleRow>& rows, const Question& ask);

}  // namespace orlex::depreciation
