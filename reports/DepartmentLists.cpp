/*
 * Builds the statements for the department list and the location list. Both gather their criteria
 * in a ReportFilter on alias a and return the SQL text with the values bound to it. The department
 * list joins three name columns, whose types come from departmentListColumnTypes; the location
 * list reads asset alone and needs no such types.
 */
#include "reports/DepartmentLists.h"

#include "reports/ReportCriteria.h"

namespace orlex::reports {

std::vector<db::FieldDef> departmentListColumnTypes() {
    return {db::FieldDef::C("deptname", 20), db::FieldDef::C("keepname", 10), db::FieldDef::C("asfixname", 60)};
}

ReportQuery departmentListQuery(const DepartmentListCriteria& c) {
    ReportFilter filter("a");
    filter.dateRange("datadate", c.createdFrom, c.createdTo);
    filter.textRange("deptno", c.deptFrom, c.deptTo);
    filter.code("kindno", c.kind, 10);
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("keeperno", c.keeper, 10);
    // Several conditions may be chosen here, so this is a list of codes; the location list
    // compares with a single one.
    filter.codeList("condno", c.conditions, 5);
    // Null and empty codes sort together through coalesce, and _recno settles the order of assets
    // that share department and custodian.
    return {"SELECT a.tabchk, a.titleno, a.deptno, coalesce(d.deptname, '') AS deptname, a.kindno, a.astno, a.astname, "
            "a.astspec, a.condno, coalesce(k.keepname, '') AS keepname, a.keeperno, a.mstyle, a.areaname, a.eastname, "
            "a.tradeqty, a.getdate, a.inplace, a.asfixno, coalesce(n.asfixname, '') AS asfixname FROM asset a "
            "LEFT JOIN dept d ON d.deptno = a.deptno LEFT JOIN keeper k ON k.keeperno = a.keeperno "
            "LEFT JOIN asno n ON n.asfixno = a.asfixno WHERE 1" +
                filter.where() + " ORDER BY coalesce(a.deptno, '') COLLATE BIG5, coalesce(a.keeperno, '') COLLATE BIG5, a._recno",
            filter.params()};
}

ReportQuery locationListQuery(const LocationListCriteria& c) {
    ReportFilter filter("a");
    filter.dateRange("getdate", c.acquiredFrom, c.acquiredTo);
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("keeperno", c.keeper, 10);
    filter.code("deptno", c.department, 10);
    filter.code("kindno", c.kind, 10);
    filter.code("condno", c.condition, 5);
    return {"SELECT a.* FROM asset a WHERE 1" + filter.where() + " ORDER BY a._recno", filter.params()};
}

}  // namespace orlex::reports
