/*
 * Builds one SELECT of stock-take lines with their assets, and the types of the asset columns.
 * Period and asset range test the line through the ReportFilter's own methods; the four asset
 * codes go through a local helper that lets lines without an asset pass. Both feed the same
 * filter, so conditions and parameters stay together.
 */
#include "reports/StockTakeList.h"

#include "platform/text/StringFunctions.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

std::vector<db::FieldDef> stockTakeColumnTypes() {
    return {db::FieldDef::C("astname", 150), db::FieldDef::C("inplace", 60), db::FieldDef::C("unit", 4),
            db::FieldDef::D("getdate"),      db::FieldDef::C("kindno", 10),  db::FieldDef::C("keeperno", 10),
            db::FieldDef::C("titleno", 10),  db::FieldDef::C("deptno", 10)};
}

ReportQuery stockTakeQuery(const StockTakeCriteria& c) {
    ReportFilter filter("i");
    filter.dateRange("datadate", c.from, c.to);
    filter.textRange("astno", c.assetFrom, c.assetTo);
    // filter.code() would reject a line without an asset, hence the IS NULL branch. The brackets
    // keep its OR apart from the surrounding ANDs.
    const auto present = [&](const char* field, const std::string& typed) {
        if (isBlank(typed)) return;
        const std::string value = filter.bind(db::Value::character(storedCode(typed, 10)));
        filter.condition(std::string("(a.astno IS NULL OR a.") + field + " = " + value + ")");
    };
    present("titleno", c.company);
    present("deptno", c.department);
    present("kindno", c.kind);
    present("keeperno", c.keeper);
    return {"SELECT i.tradeno, i.line_no, i.astno, i.tradeqty, i.firstqty, i.anginqty, i.addqty, i.datadate, i.pkno, "
            "coalesce(a.astname, '') AS astname, coalesce(a.inplace, '') AS inplace, coalesce(a.unit, '') AS unit, "
            "coalesce(a.getdate, '') AS getdate, coalesce(a.kindno, '') AS kindno, coalesce(a.keeperno, '') AS keeperno, "
            "coalesce(a.titleno, '') AS titleno, coalesce(a.deptno, '') AS deptno "
            "FROM chkaitem i LEFT JOIN asset a ON a.astno = i.astno WHERE 1" +
                filter.where() + " ORDER BY i.datadate, i.astno, i._recno",
            filter.params()};
}

}  // namespace orlex::reports
