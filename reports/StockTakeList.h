// The stock-take detail list: the stock-take lines counted in a period over every slip,
// with their assets as the register holds them now. A line whose asset is no longer in
// the register keeps empty asset columns and passes the code criteria.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct StockTakeCriteria {
    text::Date from, to;                           // the lines' count dates, both included
    std::string assetFrom, assetTo;                // each end padded to 20
    std::string company, department, kind, keeper;  // the asset's present codes; blank: all
};
// Every field of the line, then astname, inplace, unit, getdate, kindno, keeperno,
// titleno, deptno of its asset; by count date and asset number.
ReportQuery stockTakeQuery(const StockTakeCriteria& criteria);
std::vector<db::FieldDef> stockTakeColumnTypes();

}  // namespace orlex::reports
