/*
 * Builds the two depreciation statements from posting lines (asdpitem) joined to their slips
 * (asdep). The period report keeps each line as a row, while the statistics reduce the lines of
 * one month to one row per asset and then to one per account. Both use a ReportFilter whose
 * conditions go into the outer WHERE, and the column type functions describe what the statements
 * compute or take from joined tables.
 */
#include "reports/DepreciationReports.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

std::vector<db::FieldDef> periodDepreciationColumnTypes() {
    return {db::FieldDef::N("nusey", 2, 0),      db::FieldDef::N("usem", 2, 0),     db::FieldDef::N("tdepcost", 14, 4),
            db::FieldDef::N("restcost", 14, 4),  db::FieldDef::C("deptno", 10),     db::FieldDef::C("kindno", 10),
            db::FieldDef::D("datadate"),         db::FieldDef::N("getcost", 14, 4), db::FieldDef::N("inccost", 14, 4),
            db::FieldDef::N("descost", 14, 4),   db::FieldDef::N("totcost", 14, 4), db::FieldDef::D("getdate"),
            db::FieldDef::C("titleno", 10),      db::FieldDef::N("nodosec", 4, 0),  db::FieldDef::D("depdate")};
}

ReportQuery periodDepreciationQuery(const PeriodDepreciationCriteria& c) {
    ReportFilter filter("a");
    // The name carries its own alias because asset has a datadate too. Without the prefix the
    // filter would test the asset's date and not the slip's.
    filter.dateRange("h.datadate", c.postedFrom, c.postedTo);
    filter.code("titleno", c.company, 10);
    filter.code("kindno", c.kind, 10);
    filter.code("deptno", c.department, 10);
    // The schedule date is fetched by a subquery limited to one row; a join would repeat a posting
    // line for every schedule row of that period. Lines without an asset row stay in until a
    // criterion on an asset column excludes them.
    return {"SELECT i.tradeno, i.depcost, i.astno, i.secno, a.nusey, a.usem, a.tdepcost, a.restcost, a.deptno, a.kindno, "
            "a.datadate, a.getcost, a.inccost, a.descost, a.totcost, a.getdate, a.titleno, p.nodosec, "
            "coalesce((SELECT s.depdate FROM aspitem s WHERE s.astno = i.astno AND s.secno = i.secno ORDER BY s._recno "
            "LIMIT 1), '') AS depdate FROM asdpitem i JOIN asdep h ON h.tradeno = i.tradeno LEFT JOIN asset a ON a.astno = i.astno "
            "LEFT JOIN asprice p ON p.astno = i.astno WHERE 1" +
                filter.where() + " ORDER BY i.tradeno COLLATE BIG5, i._recno",
            filter.params()};
}

std::vector<db::FieldDef> monthlyStatisticsColumnTypes() {
    return {db::FieldDef::C("itemno", 10),       db::FieldDef::N("totcost", 14, 4),  db::FieldDef::N("depcost", 14, 4),
            db::FieldDef::N("tdepcost", 14, 4),  db::FieldDef::N("restcost", 14, 4), db::FieldDef::N("nnowvalue", 19, 4),
            db::FieldDef::C("astno", 20),        db::FieldDef::D("getdate"),         db::FieldDef::C("deptno", 10),
            db::FieldDef::C("kindno", 10),       db::FieldDef::C("keeperno", 10),    db::FieldDef::C("titleno", 10),
            db::FieldDef::C("condno", 5),        db::FieldDef::I("tabchk"),          db::FieldDef::C("monthno", 6)};
}

ReportQuery monthlyStatisticsQuery(const MonthlyStatisticsCriteria& c) {
    ReportFilter filter("a");
    // Tests the number held in the postings, which is present even if the asset has no row in the
    // register.
    filter.textRange("m.astno", text::big5Cut(c.assetFrom, 20), text::big5Cut(c.assetTo, 20));
    filter.dateRange("getdate", c.acquiredFrom, c.acquiredTo);
    filter.textRange("itemno", c.accountFrom, c.accountTo);
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    filter.code("keeperno", c.keeper, 10);
    filter.codeList("condno", c.conditions, 5);
    filter.codeList("kindno", c.kinds, 10);
    // The month is bound through the same filter, so its placeholder cannot collide with the
    // others, although it stands in the inner query.
    const std::string month = filter.bind(db::Value::character(storedCode(c.month, 6)));
    // Per asset first (with max() the plain columns come from the line of the highest
    // period), then per account.
    return {"SELECT coalesce(a.itemno, '') AS itemno, sum(m.totcost) AS totcost, sum(m.depcost) AS depcost, "
            "sum(coalesce(a.tdepcost, 0)) AS tdepcost, sum(coalesce(a.restcost, 0)) AS restcost, "
            "sum(m.totcost) - sum(coalesce(a.tdepcost, 0)) AS nnowvalue, m.astno, a.getdate, a.deptno, a.kindno, "
            "a.keeperno, a.titleno, a.condno, a.tabchk, m.monthno FROM (SELECT i.astno, max(i.secno) AS period, "
            "coalesce(i.totcost, 0) AS totcost, sum(coalesce(i.depcost, 0)) AS depcost, h.monthno FROM asdpitem i "
            "JOIN asdep h ON h.tradeno = i.tradeno WHERE h.monthno = " + month +
                " GROUP BY i.astno) m LEFT JOIN asset a ON a.astno = m.astno WHERE 1" + filter.where() +
                " GROUP BY coalesce(a.itemno, '') ORDER BY coalesce(a.itemno, '') COLLATE BIG5",
            filter.params()};
}

}  // namespace orlex::reports
