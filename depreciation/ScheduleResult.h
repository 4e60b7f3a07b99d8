// What a schedule rule hands back: the plan and rows to keep, the messages the
// caller must show (in order), and how the rule ended. The caller always applies
// `plan` and `rows`, also when the rule was refused or declined: a clean-up done
// before the stop stays done.
#pragma once

#include "depreciation/Plan.h"
#include "depreciation/ScheduleRow.h"
#include "platform/text/Decimal.h"

#include <optional>
#include <string>
#include <vector>

namespace orlex::depreciation {

enum class RuleOutcome {
    Done,       // the rule ran to its end
    Refused,    // a check stopped it; `messages` says why
    Declined,   // the user answered No or cancelled a dialog
};

struct ScheduleResult {
    RuleOutcome outcome = RuleOutcome::Done;
    std::vector<std::string> messages;      // texts for the message service, kind letter first
    Plan plan;
    std::vector<ScheduleRow> rows;          // the whole schedule, in held order
    // Per entry of `rows`: the index of the input row it continues, or -1 for a row
    // built by the rule. Input rows that no entry names were deleted.
    std::vector<int> sourceIndex;
    // Set by the save preparation when the asset's residual must be written.
    std::optional<text::Decimal> assetResidual;

    bool done() const { return outcome == RuleOutcome::Done; }
};

}  // namespace orlex::depreciation
