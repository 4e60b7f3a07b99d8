// Extending a schedule at the end of its term down to a new, lower residual.
#pragma once

#include "depreciation/AssetFigures.h"
#include "depreciation/Plan.h"
#include "depreciation/Question.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleRow.h"
#include "depreciation/ScheduleSettings.h"
#include "platform/text/Decimal.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace orlex::depreciation {

// What the extension dialog hands back when it is confirmed.
struct ExtensionChoice {
    text::Decimal newResidual;              // R', below R
    PeriodKind kind = PeriodKind::Month;    // Year or Month
    int periodCount = 0;                    // k, above 0
};

// Opens the extension dialog over the residual R and the plan's period kind;
// nullopt when it is cancelled.
using ExtensionDialog =
    std::function<std::optional<ExtensionChoice>(text::Decimal residual, PeriodKind currentKind)>;

// The dialog's confirm check: the message that keeps it open, or nullopt.
std::optional<std::string_view> checkExtensionChoice(text::Decimal residual, const ExtensionChoice& choice);

// Appends k periods after the last row (posted or not), carrying its accumulated
// depreciation on. Straight-line spreads R - R' and ends exactly at R'; fixed-rate
// declines from R at the plan's rate. The plan takes R' as `restcost2`, the chosen
// period kind, n + k periods and n + k - done open periods. A cancelled dialog or a
// No to "是否作屆期延長" leaves the plan as it was; an empty schedule takes R' and
// the kind and gets no rows.
ScheduleResult extendSchedule(const Plan& plan, const std::vector<ScheduleRow>& rows,
                              const AssetFigures& asset, const ScheduleSettings& settings,
                              const ExtensionDialog& dialog, const Question& ask);

}  // namespace orlex::depreciation
