// The plan form's rows as the schedule rules see them: the plan header and the period
// rows read from and written back to their cursors, the asset's figures read from the
// register, and the one transaction that stores a plan.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "depreciation/AssetFigures.h"
#include "depreciation/Plan.h"
#include "depreciation/ScheduleRow.h"
#include "platform/db/DataSession.h"

namespace orlex::depreciation {

Plan readPlanRow(const db::Cursor& plans);
void writePlanRow(db::Cursor& plans, const Plan& plan);

// The rows of the cursor in held order; `recnos` receives each row's record number.
std::vector<ScheduleRow> readScheduleRows(db::Cursor& rows, std::vector<std::int64_t>* recnos = nullptr);
void writeScheduleRow(db::Cursor& rows, const ScheduleRow& row);

// The asset's figures; all zero and the empty date when no asset row has the number.
AssetFigures readAssetFigures(db::DataSession& session, const std::string& astno);

// Stores one plan in one transaction: the plan row (inserted when `isNew`, else its plan
// fields updated), its rows replaced by `rows`, and the asset's residual when one is
// given. Only `restcost` of the asset is written. Any failure rolls everything back.
db::DbResult storePlan(db::DataSession& session, const Plan& plan, const std::vector<ScheduleRow>& rows,
                       const std::optional<text::Decimal>& assetResidual, bool isNew);

// Whether a stored row of the plan is posted or transferred (such a plan is not deleted).
bool planHasPostedRows(db::DataSession& session, const std::string& astno);

}  // namespace orlex::depreciation
