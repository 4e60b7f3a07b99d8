// The figures of the asset row that the schedule rules read. An asset number
// that matches no asset row is passed as all zero figures and the empty date.
#pragma once

#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

namespace orlex::depreciation {

struct AssetFigures {
    text::Decimal totcost;      // T, total cost
    text::Decimal tdepcost;     // A, accumulated depreciation
    text::Decimal restcost;     // R, residual value
    text::Date getdate;         // G, acquisition date

    text::Decimal presentValue() const { return totcost - tdepcost; }               // PV = T - A
    text::Decimal remainingAmount() const { return totcost - tdepcost - restcost; }  // U = T - A - R
};

}  // namespace orlex::depreciation
