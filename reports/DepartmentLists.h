// The department list (assets by department and custodian with their classification name)
// and the location list (every register column), each one statement through the engine.
#pragma once

#include <string>
#include <vector>

#include "platform/db/Schema.h"
#include "platform/text/Date.h"
#include "reports/ReportQuery.h"

namespace orlex::reports {

struct DepartmentListCriteria {
    std::string company, conditions, kind;
    std::string deptFrom, deptTo;
    text::Date createdFrom, createdTo;  // datadate
    std::string keeper;
    int dataType = 1;
};
// Ordered by department, then custodian.
ReportQuery departmentListQuery(const DepartmentListCriteria& criteria);
std::vector<db::FieldDef> departmentListColumnTypes();

struct LocationListCriteria {
    std::string company;
    text::Date acquiredFrom, acquiredTo;
    std::string assetFrom, assetTo;  // each end padded to 20
    std::string keeper, department, kind, condition;
    int dataType = 1;
};
// Every column of asset, in the register's stored order.
ReportQuery locationListQuery(const LocationListCriteria& criteria);

}  // namespace orlex::reports
