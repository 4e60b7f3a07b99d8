// The table of the department allocation report: one month's posting lines, joined to
// their slips and assets and filtered by the criteria, allocated over the departments,
// one row per asset in category and asset-number order, with the column headings.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "depreciation/DepartmentAllocation.h"
#include "platform/db/DataSession.h"
#include "platform/text/Date.h"

namespace orlex::depreciation {

struct AllocationReportCriteria {
    std::string monthno;                  // the slips' month code; must not be blank
    std::string assetFrom, assetTo;       // ends included; a blank start sets no lower bound
    text::Date acquiredFrom, acquiredTo;  // ends included; empty ends admit only undated assets
    std::string company, department, kind, keeper;  // the asset's own codes; blank: all
    std::string conditions;               // a condition list ("01   ,02   ,"); blank: all
    int dataType = 1;                     // 1 without off-book assets, 2 only them, 3 all
    int decimals = 2;                     // amount decimals of the share amounts
};

struct AllocationReportTable {
    db::DbResult result;
    // Column headings of dep1 .. dep15: the department codes and their names; blank for
    // a column without a department and for the "other" column.
    std::array<std::string, kDepartmentColumns> codes;
    std::array<std::string, kDepartmentColumns> names;
    long rows = 0;
    bool ok() const { return result.ok(); }
};

// The result table's fields, in order.
db::TableDef allocationReportDef(const std::string& name);

// Builds the table as a free table in `file`, open under `alias`. The caller removes it.
AllocationReportTable buildAllocationReport(db::DataSession& session, const AllocationReportCriteria& criteria,
                                            const std::filesystem::path& file, const std::string& alias);

}  // namespace orlex::depreciation
