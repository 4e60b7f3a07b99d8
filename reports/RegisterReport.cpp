/*
 * Builds the register report's statement from the criteria, with the posting figures joined in
 * only when a month is given. The filter supplies the conditions on asset, and the month adds a
 * subquery that reduces the postings to one row per asset, so the join cannot multiply assets. The
 * result has the same columns either way, which lets registerColumnTypes serve both forms.
 */
#include "reports/RegisterReport.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

std::vector<db::FieldDef> registerColumnTypes() {
    return {db::FieldDef::C("keepname", 10),     db::FieldDef::C("deptname", 20),   db::FieldDef::C("titlename", 100),
            db::FieldDef::N("ototcost", 14, 4),  db::FieldDef::N("orestcost", 14, 4), db::FieldDef::N("oaccdep", 14, 4),
            db::FieldDef::N("odepcost", 14, 4)};
}

ReportQuery registerQuery(const RegisterCriteria& c) {
    ReportFilter filter("a");
    filter.dateRange("getdate", c.acquiredFrom, c.acquiredTo);
    // Typed text may be longer than an asset number, so both ends are cut to 20 Big5 bytes before
    // they are compared.
    filter.textRange("astno", text::big5Cut(c.assetFrom, 20), text::big5Cut(c.assetTo, 20));
    filter.textRange("itemno", c.accountFrom, c.accountTo);
    filter.dataType(c.dataType);
    filter.contains("pono", c.purchaseOrder);
    filter.code("titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    filter.code("keeperno", c.keeper, 10);
    filter.codeList("condno", c.conditions, 5);
    filter.codeList("kindno", c.kinds, 10);

    const bool withMonth = !isBlank(c.month);
    // Constant zeros stand in for the figures while no month is joined, so the column names exist
    // in every result.
    std::string figures =
        "0 AS ototcost, 0 AS orestcost, 0 AS oaccdep, 0 AS odepcost";
    std::string monthJoin;
    if (withMonth) {
        // The left join gives nulls for an asset without postings in the month, and coalesce turns
        // them into zero. In the subquery max(i.secno) must stay although nothing reads period,
        // because it picks the line the plain figures come from.
        figures = "coalesce(m.ototcost, 0) AS ototcost, coalesce(m.orestcost, 0) AS orestcost, "
                  "coalesce(m.oaccdep, 0) AS oaccdep, coalesce(m.odepcost, 0) AS odepcost";
        // With max() the plain columns come from the line of the highest period.
        monthJoin = " LEFT JOIN (SELECT i.astno, max(i.secno) AS period, i.totcost AS ototcost, i.restcost AS orestcost, "
                    "i.accdep AS oaccdep, sum(i.depcost) AS odepcost FROM asdpitem i JOIN asdep h ON h.tradeno = i.tradeno "
                    "WHERE h.monthno = :month GROUP BY i.astno) m ON m.astno = a.astno";
        // Set only in the branch that adds :month to the text, so placeholder and value stay
        // together. The name differs from the filter's own, which are f and a number.
        filter.params().set("month", db::Value::character(storedCode(c.month, 6)));
    }
    ReportQuery q;
    q.sql = "SELECT a.*, coalesce(k.keepname, '') AS keepname, coalesce(d.deptname, '') AS deptname, "
            "coalesce(t.titlename, '') AS titlename, " + figures +
            " FROM asset a LEFT JOIN keeper k ON k.keeperno = a.keeperno LEFT JOIN dept d ON d.deptno = a.deptno "
            "LEFT JOIN company t ON t.titleno = a.titleno" + monthJoin + " WHERE 1" + filter.where() +
            (c.sort == 2 ? " ORDER BY coalesce(a.itemno, '') COLLATE BIG5, a.astno COLLATE BIG5"
                         : " ORDER BY a.astno COLLATE BIG5");
    q.params = filter.params();
    return q;
}

}  // namespace orlex::reports
