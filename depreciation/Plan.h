// The amortisation plan header of one asset: the plan fields that the schedule
// rules read and write. Other plan fields stay with the caller untouched.
#pragma once

#include "platform/text/Decimal.h"

#include <string>

namespace orlex::depreciation {

// `deptype`: how charges are worked out.
enum class Method : int { None = 0, StraightLine = 1, FixedRate = 2, Custom = 3 };
// `sectype`: the length of a period.
enum class PeriodKind : int { None = 0, Year = 1, Month = 2, Custom = 3 };

struct Plan {
    std::string astno;                  // asset number, the key
    Method deptype = Method::None;
    PeriodKind sectype = PeriodKind::None;
    int depsec = 0;                     // n, number of periods
    text::Decimal deprate;              // r, four decimals
    int donesec = 0;                    // done periods, as shown or stored
    int nodosec = 0;                    // m, open periods
    text::Decimal restcost2;            // residual set by the last extension; 0 when none
};

}  // namespace orlex::depreciation
