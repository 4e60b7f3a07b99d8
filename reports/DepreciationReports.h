// The period depreciation report (every posting line of the slips dated in a period, with
// the asset's cost figures and the scheduled date of the posted period) and the monthly
// statistics (one posting month totalled per ledger account), each one statement.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct PeriodDepreciationCriteria {
    std::string company, kind, department;
    text::Date postedFrom, postedTo;  // the slip's datadate
};
// Ordered by slip number; depdate is the date the asset's schedule holds for the posted
// period (its first such row), empty without one.
ReportQuery periodDepreciationQuery(const PeriodDepreciationCriteria& criteria);
std::vector<db::FieldDef> periodDepreciationColumnTypes();

struct MonthlyStatisticsCriteria {
    std::string company, department, kinds, keeper;
    std::string assetFrom, assetTo;  // as typed (up to 30); each end is cut or padded to 20
    text::Date acquiredFrom, acquiredTo;
    int dataType = 1;
    std::string month;  // required
    std::string conditions;
    std::string accountFrom, accountTo;
};
// One row per account code, blank first. Each asset counts once per account: depcost
// sums all its lines of the month, totcost comes from its line of the highest period,
// tdepcost and restcost are the asset's present figures; nnowvalue = totcost - tdepcost.
ReportQuery monthlyStatisticsQuery(const MonthlyStatisticsCriteria& criteria);
std::vector<db::FieldDef> monthlyStatisticsColumnTypes();

}  // namespace orlex::reports
