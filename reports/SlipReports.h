// The movement and value slip lists: reductions, transfers, quantity changes, value
// changes by slip and totalled by asset. Each one statement through the engine; the
// dates and ranges always apply, a blank single code sets no condition.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct ReductionCriteria {
    std::string reason;
    text::Date from, to;
    std::string kind, department, company;  // of the asset as it is now
};
// One row per reduction slip by slip number, with the asset's present values.
ReportQuery reductionQuery(const ReductionCriteria& criteria);
std::vector<db::FieldDef> reductionColumnTypes();

struct TransferCriteria {
    std::string reasonFrom, reasonTo;
    text::Date from, to;
    std::string company;     // the slip's
    std::string department;  // the line's new department
    std::string keeper;      // the line's new custodian
};
// One row per transfer line with its slip's company, reason and date, by slip and line.
ReportQuery transferQuery(const TransferCriteria& criteria);
std::vector<db::FieldDef> transferColumnTypes();

struct QuantityChangeCriteria {
    text::Date from, to;
    std::string company;  // the asset's
    std::string supplier, department, keeper;  // the slip's; at most one is given
};
ReportQuery quantityChangeQuery(const QuantityChangeCriteria& criteria);
std::vector<db::FieldDef> quantityChangeColumnTypes();
// The heading naming the one supplier, department or custodian criterion; `name` is the
// code's name.
std::string quantityChangeHeading(const QuantityChangeCriteria& criteria, const std::string& name);

struct ValueChangeCriteria {
    text::Date from, to;
    std::string assetFrom, assetTo;  // each end padded to 20
    std::string deptFrom, deptTo;    // the slip's department (detail list)
    std::string department;          // the slip's department (totals)
    std::string company;             // the asset's
};
// One row per value change slip by slip number, with the asset's company.
ReportQuery valueChangeQuery(const ValueChangeCriteria& criteria);
std::vector<db::FieldDef> valueChangeColumnTypes();
// One row per asset by number: the amounts summed over its selected slips, the other
// columns of its selected slip with the highest number, its cost and company.
ReportQuery valueChangeTotalsQuery(const ValueChangeCriteria& criteria);
std::vector<db::FieldDef> valueChangeTotalsColumnTypes();

}  // namespace orlex::reports
