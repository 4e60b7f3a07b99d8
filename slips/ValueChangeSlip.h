// The value change slip (asidpri): one row per slip. Its save backs the stored slip's
// amounts out of the stored asset, adds the current amounts to the slip's asset (as
// increments of inccost, descost and totcost, with the change dates), and re-plans the
// unposted periods of every asset it touched from the cost that asset now carries.
// Its delete backs the amounts out and re-plans the same way. No total cost may go
// below zero.
#pragma once

#include "depreciation/ScheduleSettings.h"
#include "slips/SlipSaver.h"

namespace orlex::slips {

class ValueChangeSlip {
public:
    ValueChangeSlip(db::DataSession& session, core::DocumentNumbers& numbers, SlipNumbering numbering,
                    depreciation::ScheduleSettings schedule)
        : session_(session), saver_(session, numbers, kValueChangeSlip, std::move(numbering)), schedule_(schedule) {}

    SlipResult save(const SlipRows& slip, const std::string& storedNumber);
    SlipResult remove(const std::string& tradeno);
    SlipSaver& saver() { return saver_; }

private:
    db::DataSession& session_;
    SlipSaver saver_;
    depreciation::ScheduleSettings schedule_;
};

// Re-plans the unposted periods of the asset over its stored plan and the asset row as
// it stands (rule S8 with the value change's differences): posted rows stay, the rest
// is replaced. Nothing changes for an asset without a row, a plan or open periods.
// Refusal texts when the rule cannot build the periods.
StepOutcome replanAsset(db::DataSession& session, const std::string& astno, const depreciation::ScheduleSettings& settings);

}  // namespace orlex::slips
