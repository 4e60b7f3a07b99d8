// One period row of a schedule, with the stored fields of a period row.
#pragma once

#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

#include <string>

namespace orlex::depreciation {

struct ScheduleRow {
    std::string astno;
    text::Decimal secno;        // period number; 0 marks an incomplete row
    text::Date bdepdate;        // start of the period
    text::Date edepdate;        // end of the period
    text::Date depdate;         // the date a posting selects the row by
    text::Decimal initdep;      // opening value
    text::Decimal deprate;      // rate in force when the row was built
    text::Decimal depcost;      // the period's charge
    text::Decimal accdep;       // accumulated depreciation after the period
    text::Decimal baldep;       // ending book value
    int depmark = 0;            // 1 posted
    std::string tsecno;         // accounting transfer marks, kept as found
    int accmark = 0;

    bool isPosted() const { return depmark == 1; }
};

}  // namespace orlex::depreciation
