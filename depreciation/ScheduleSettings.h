// The settings that change how the schedule rules work.
#pragma once

namespace orlex::depreciation {

struct ScheduleSettings {
    int amountDecimals = 0;             // d: charges round to this many decimals (0 to 4)
    bool firstPeriodByDays = false;     // a monthly first period is charged by its days
    bool donePeriodsEditable = false;   // the plan's done periods count as typed
};

}  // namespace orlex::depreciation
