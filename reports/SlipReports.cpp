/*
 * Writes the SELECT statements of the slip lists and the types of their joined or computed
 * columns. Each query function feeds its criteria to one ReportFilter and puts the resulting
 * conditions behind a fixed "WHERE 1", which stays valid whether where() is empty or starts with
 * AND. The filter's parameters travel with the text, since the conditions name them. Bare field
 * names take the alias given to the filter; names with a dot keep their own.
 */
#include "reports/SlipReports.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

// Only the asset's columns are declared here, not the slip's own such as tradeno and amount. They
// are null for a slip without an asset row.
std::vector<db::FieldDef> reductionColumnTypes() {
    return {db::FieldDef::C("titleno", 10),   db::FieldDef::C("deptno", 10),       db::FieldDef::C("astname", 150),
            db::FieldDef::C("inplace", 60),   db::FieldDef::C("astspec", 20),      db::FieldDef::C("mstyle", 60),
            db::FieldDef::N("restcost", 14, 4), db::FieldDef::C("kindno", 10),     db::FieldDef::C("unit", 4),
            db::FieldDef::N("nusey", 2, 0),   db::FieldDef::N("usem", 2, 0)};
}

// The slip leads and the asset is left-joined, yet company, department and kind test the asset. A
// slip without its asset is therefore listed while these three are blank and drops out once one is
// given.
ReportQuery reductionQuery(const ReductionCriteria& c) {
    ReportFilter filter("a");
    filter.dateRange("s.datadate", c.from, c.to);
    filter.code("titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    filter.code("s.reasno", c.reason, 10);
    filter.code("kindno", c.kind, 10);
    return {"SELECT a.titleno, s.tradeno, a.deptno, s.astno, a.astname, a.inplace, a.astspec, a.mstyle, a.restcost, "
            "s.reasno, a.kindno, s.amount, s.tradeqty, s.condno, a.unit, a.nusey, a.usem FROM desset s "
            "LEFT JOIN asset a ON a.astno = s.astno WHERE 1" +
                filter.where() + " ORDER BY s.tradeno COLLATE BIG5, s._recno",
            filter.params()};
}

std::vector<db::FieldDef> transferColumnTypes() {
    return {db::FieldDef::C("titleno", 10), db::FieldDef::C("reasno", 10), db::FieldDef::D("datadate")};
}

// The inner join leaves out a line without its slip. Bare names read the line, so "ndeptno"
// becomes i.ndeptno. The reason is a range, so a blank reasonTo excludes every line with a reason
// code.
ReportQuery transferQuery(const TransferCriteria& c) {
    ReportFilter filter("i");
    filter.dateRange("h.datadate", c.from, c.to);
    filter.textRange("h.reasno", c.reasonFrom, c.reasonTo);
    filter.code("h.titleno", c.company, 10);
    filter.code("ndeptno", c.department, 10);
    filter.code("nkeeperno", c.keeper, 10);
    return {"SELECT i.*, h.titleno, h.reasno, h.datadate FROM astitem i JOIN astran h ON h.tradeno = i.tradeno WHERE 1" +
                filter.where() + " ORDER BY i.tradeno COLLATE BIG5, i.line_no, i._recno",
            filter.params()};
}

std::vector<db::FieldDef> quantityChangeColumnTypes() {
    return {db::FieldDef::C("tradeno1", 10), db::FieldDef::C("reasno", 10),  db::FieldDef::D("datadate"),
            db::FieldDef::C("supno", 10),    db::FieldDef::C("deptno", 10),  db::FieldDef::C("keeperno", 10),
            db::FieldDef::M("remark"),       db::FieldDef::C("titleno", 10)};
}

ReportQuery quantityChangeQuery(const QuantityChangeCriteria& c) {
    ReportFilter filter("h");
    filter.dateRange("datadate", c.from, c.to);
    filter.code("a.titleno", c.company, 10);
    filter.code("keeperno", c.keeper, 10);
    filter.code("deptno", c.department, 10);
    filter.code("supno", c.supplier, 10);
    return {"SELECT i.tradeno AS tradeno1, h.reasno, h.datadate, h.supno, h.deptno, h.keeperno, h.remark, i.line_no, "
            "i.astno, i.kindno, i.tradeqty, i.condno, a.titleno FROM asmitem i JOIN asmove h ON h.tradeno = i.tradeno "
            "LEFT JOIN asset a ON a.astno = i.astno WHERE 1" +
                filter.where() + " ORDER BY i.tradeno COLLATE BIG5, i._recno",
            filter.params()};
}

// The first filled code wins, in the order supplier, department, keeper, so the caller must look
// up the name in the same order. The code is padded to 10, as in "A01" plus seven blanks, which
// keeps the name at a fixed position. With all three blank the heading is empty.
std::string quantityChangeHeading(const QuantityChangeCriteria& c, const std::string& name) {
    const auto heading = [&](const char* codeCaption, const std::string& code, const char* nameCaption) {
        return std::string(codeCaption) + " : " + text::big5Pad(code, 10) + "  " + nameCaption + " : " + name;
    };
    if (!isBlank(c.supplier)) return heading("廠商代號", c.supplier, "廠商名稱");
    if (!isBlank(c.department)) return heading("部門代號", c.department, "部門名稱");
    if (!isBlank(c.keeper)) return heading("保管人代號", c.keeper, "保管人名稱");
    return {};
}

std::vector<db::FieldDef> valueChangeColumnTypes() { return {db::FieldDef::C("titleno", 10)}; }

// The asset join only supplies and tests titleno: a slip without its asset stays listed unless a
// company is given.
ReportQuery valueChangeQuery(const ValueChangeCriteria& c) {
    ReportFilter filter("s");
    filter.dateRange("datadate", c.from, c.to);
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.textRange("deptno", c.deptFrom, c.deptTo);
    filter.code("a.titleno", c.company, 10);
    return {"SELECT s.*, a.titleno FROM asidpri s LEFT JOIN asset a ON a.astno = s.astno WHERE 1" + filter.where() +
                " ORDER BY s.tradeno COLLATE BIG5, s._recno",
            filter.params()};
}

// Names every column of its query, in the same order, not just the joined ones.
std::vector<db::FieldDef> valueChangeTotalsColumnTypes() {
    return {db::FieldDef::C("astno", 20),     db::FieldDef::N("incamo", 14, 4), db::FieldDef::N("desamo", 14, 4),
            db::FieldDef::C("tradeno", 10),   db::FieldDef::C("ireasno", 10),   db::FieldDef::D("datadate"),
            db::FieldDef::C("deptno", 10),    db::FieldDef::C("inplace", 60),   db::FieldDef::C("dreasno", 10),
            db::FieldDef::C("memo", 60),      db::FieldDef::N("getcost", 14, 4), db::FieldDef::C("titleno", 10)};
}

// The conditions act on slips before the grouping, so a department given here limits the sums to
// that department's slips. Slips "0001" with incamo 100 and desamo null, and "0002" with 50 and
// 20, give one row: 150, 20, tradeno "0002" and the place and memo of "0002".
ReportQuery valueChangeTotalsQuery(const ValueChangeCriteria& c) {
    ReportFilter filter("s");
    filter.dateRange("datadate", c.from, c.to);
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.code("a.titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    // With max() the plain columns come from the asset's slip with the highest number.
    return {"SELECT s.astno, sum(coalesce(s.incamo, 0)) AS incamo, sum(coalesce(s.desamo, 0)) AS desamo, "
            "max(s.tradeno COLLATE BIG5) AS tradeno, s.ireasno, s.datadate, s.deptno, s.inplace, s.dreasno, s.memo, "
            "a.getcost, a.titleno FROM asidpri s LEFT JOIN asset a ON a.astno = s.astno WHERE 1" +
                filter.where() + " GROUP BY s.astno ORDER BY s.astno COLLATE BIG5",
            filter.params()};
}

}  // namespace orlex::reports
