/*
 * Writes the statements of the lending, return, insurance, repair and warranty lists. Each query
 * function gathers its conditions in one ReportFilter, picks the date field and status test by the
 * criteria's option numbers, and splices where() into its SELECT. Typed values go in as bound
 * parameters, while field names, flags and captions are joined in as fixed text. Conditions inside
 * a subquery must bind through the same filter, because the statement carries a single parameter
 * set.
 */
#include "reports/TrackingLists.h"

#include "platform/db/DateTextSql.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

// The slip's keeperno and the asset's stand in one row, so the asset's is renamed keeperno2.
std::vector<db::FieldDef> lendingColumnTypes() {
    return {db::FieldDef::C("keeperno", 10),  db::FieldDef::C("rem", 100),      db::FieldDef::I("brchkno1"),
            db::FieldDef::I("brchkno2"),      db::FieldDef::I("brchkno3"),      db::FieldDef::I("brchkno4"),
            db::FieldDef::M("brnote"),        db::FieldDef::D("tradedate"),     db::FieldDef::C("astname", 150),
            db::FieldDef::C("unit", 4),       db::FieldDef::C("kindno", 10),    db::FieldDef::C("keeperno2", 10),
            db::FieldDef::C("gmark", 1)};
}

ReportQuery lendingQuery(const LendingCriteria& c) {
    ReportFilter filter("i");
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.dateRange(c.dateType == 2 ? "h.bkindate" : "h.tradedate", c.from, c.to);
    filter.code("h.keeperno", c.keeper, 10);
    filter.code("h.titleno", c.company, 10);
    // Ticked reasons are alternatives: inspection and other give "(coalesce(h.brchkno1, 0) = 1 OR
    // coalesce(h.brchkno4, 0) = 1)". The brackets are needed because AND binds tighter than OR.
    if (!c.all) {
        std::string any;
        const auto reason = [&any](bool ticked, const char* flag) {
            if (ticked) any += std::string(any.empty() ? "" : " OR ") + "coalesce(h." + flag + ", 0) = 1";
        };
        reason(c.inspection, "brchkno1");
        reason(c.test, "brchkno2");
        reason(c.exhibition, "brchkno3");
        reason(c.other, "brchkno4");
        // With nothing ticked the condition is 0, so the list is empty instead of unrestricted.
        filter.condition(any.empty() ? "0" : "(" + any + ")");
    }
    // A tradeqty of 5 and a shipqty of 3 leave 2, which passes status 2 only. A null quantity
    // counts as 0, a negative rest as returned, and status 3 adds no condition.
    const std::string outstanding = "coalesce(i.tradeqty, 0) - coalesce(i.shipqty, 0)";
    if (c.status == 1) filter.condition(outstanding + " <= 0");
    else if (c.status == 2) filter.condition(outstanding + " > 0");
    // The ELSE '' matters: a null would make the whole joined text null. The words follow each
    // other without a separator, and all four take 16 of rem's 100 bytes, leaving 84 for the note.
    const auto word = [](const char* flag, const char* text) {
        return std::string("CASE WHEN coalesce(h.") + flag + ", 0) = 1 THEN '" + text + "' ELSE '' END";
    };
    return {"SELECT i.astno, i.broutno, h.keeperno, rtrim(big5pad(" + word("brchkno1", "檢驗") + " || " +
                word("brchkno2", "測試") + " || " + word("brchkno3", "展列") + " || " + word("brchkno4", "其它") +
                " || trim(coalesce(h.brnote, '')), 100)) AS rem, h.brchkno1, h.brchkno2, h.brchkno3, h.brchkno4, h.brnote, "
                "h.tradedate, a.astname, a.unit, a.kindno, a.keeperno AS keeperno2, i.tradeqty, i.lendname, i.shipqty, "
                "'a' AS gmark FROM as_broitem i JOIN as_brout h ON h.broutno = i.broutno "
                "LEFT JOIN asset a ON a.astno = i.astno WHERE 1" +
                filter.where() + " ORDER BY i._recno",
            filter.params()};
}

std::vector<db::FieldDef> returnColumnTypes() {
    return {db::FieldDef::C("broutno", 10), db::FieldDef::C("astname", 150), db::FieldDef::C("unit", 4),
            db::FieldDef::N("boqty", 16, 0), db::FieldDef::C("lendname", 30)};
}

ReportQuery returnQuery(const ReturnCriteria& c) {
    ReportFilter filter("i");
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.dateRange("datadate", c.from, c.to);
    filter.code("a.kindno", c.kind, 10);
    // The first lending line of the slip and asset in stored order.
    const auto lent = [](const char* field) {
        // A subquery instead of a join, since a join would repeat the return line for each
        // matching lending line. Without a slip h.broutno is null and nothing matches.
        return std::string("(SELECT b.") + field + " FROM as_broitem b WHERE b.broutno = h.broutno AND b.astno = i.astno "
               "ORDER BY b._recno LIMIT 1)";
    };
    // Serves both the condition and the column, so the search sees just the 30 bytes that are
    // listed.
    const std::string lendname = "rtrim(big5pad(coalesce(" + lent("lendname") + ", ''), 30))";
    const std::string borrower = text::alltrim(c.borrower);
    if (!borrower.empty()) filter.condition("instr(" + lendname + ", " + filter.bind(db::Value::character(borrower)) + ") > 0");
    return {"SELECT i.bkinno, i.astno, i.datadate, h.broutno, a.astname, a.unit, i.tradeqty, coalesce(" + lent("tradeqty") +
                ", 0) AS boqty, " + lendname + " AS lendname FROM as_bkiitem i LEFT JOIN as_bkin h ON h.bkinno = i.bkinno "
                "LEFT JOIN asset a ON a.astno = i.astno WHERE 1" + filter.where() + " ORDER BY i._recno",
            filter.params()};
}

std::vector<db::FieldDef> insuranceColumnTypes() {
    return {db::FieldDef::C("astname", 150), db::FieldDef::C("kindname", 40), db::FieldDef::C("titleno", 10),
            db::FieldDef::C("deptno", 10)};
}

ReportQuery insuranceQuery(const InsuranceCriteria& c) {
    ReportFilter filter("r");
    // Any dateType but 2 means the end date. The date not used for the period becomes the sort
    // key: dateType 2 with sort 2 orders by astno, redate, then _recno.
    const bool byEnd = c.dateType != 2;
    filter.dateRange(byEnd ? "redate" : "datadate", c.from, c.to);
    filter.code("a.titleno", c.company, 10);
    filter.code("a.deptno", c.department, 10);
    // The kind is the insurance record's own, so unlike company and department it can match a
    // record without its asset.
    filter.code("kindno", c.kind, 10);
    filter.pattern("risker", c.insurer);
    const std::string other = byEnd ? "coalesce(r.datadate, '')" : "coalesce(r.redate, '')";
    return {"SELECT r.*, a.astname, k.kindname, a.titleno, a.deptno FROM as_risk r LEFT JOIN asset a ON a.astno = r.astno "
            "LEFT JOIN astkind k ON k.kindno = r.kindno WHERE 1" +
                filter.where() + " ORDER BY " + (c.sort == 2 ? "coalesce(r.astno, '') COLLATE BIG5, " : "") + other +
                ", r._recno",
            filter.params()};
}

std::vector<db::FieldDef> repairColumnTypes() {
    return {db::FieldDef::C("astname", 150), db::FieldDef::C("reasname", 40), db::FieldDef::C("keepname", 10),
            db::FieldDef::C("fixrem", 50)};
}

ReportQuery repairQuery(const RepairCriteria& c) {
    ReportFilter filter("f");
    filter.textRange("astno", c.assetFrom, c.assetTo);
    // Any dateType other than 2 and 3 falls back to the entry date.
    filter.dateRange(c.dateType == 2 ? "baddate" : c.dateType == 3 ? "pokdate" : "datadate", c.from, c.to);
    filter.code("keeperno", c.keeper, 10);
    filter.code("badno", c.fault, 10);
    // A filled fokdate means done; null and empty both count as not done.
    if (c.status == 1) filter.condition("coalesce(f.fokdate, '') <> ''");
    else if (c.status == 2) filter.condition("coalesce(f.fokdate, '') = ''");
    // Same scheme as in lendingQuery(): the three captions take 20 of the 50 bytes, leaving 30 for
    // the note.
    const auto word = [](const char* flag, const char* text) {
        return std::string("CASE WHEN coalesce(f.") + flag + ", 0) = 1 THEN '" + text + "' ELSE '' END";
    };
    return {"SELECT f.*, a.astname, r.reasname, k.keepname, rtrim(big5pad(" + word("fixself", "自行修護") + " || " +
                word("fixout", "委外修護") + " || " + word("fixother", "其它") +
                " || trim(coalesce(f.fixnote, '')), 50)) AS fixrem FROM as_asfix f LEFT JOIN asset a ON a.astno = f.astno "
                "LEFT JOIN reason r ON r.reasno = f.badno LEFT JOIN keeper k ON k.keeperno = f.keeperno WHERE 1" +
                filter.where() + " ORDER BY f._recno",
            filter.params()};
}

std::vector<db::FieldDef> warrantyColumnTypes() {
    return {db::FieldDef::C("keepname", 10), db::FieldDef::C("deptname", 20), db::FieldDef::C("titlename", 100),
            db::FieldDef::C("badnote", 200)};
}

ReportQuery warrantyQuery(const WarrantyCriteria& c) {
    ReportFilter filter("a");
    filter.dateRange("pedate", c.from, c.to);
    filter.textRange("astno", c.assetFrom, c.assetTo);
    filter.dataType(c.dataType);
    filter.code("titleno", c.company, 10);
    filter.code("deptno", c.department, 10);
    filter.code("kindno", c.kind, 10);
    filter.code("keeperno", c.keeper, 10);
    // Without repairs the join stays empty and badnote is a constant '', so the result has the
    // same columns either way.
    std::string history = "''", join;
    // Repairs are grouped per asset before the join, which keeps one row per asset however many
    // repairs it has.
    if (c.withRepairs) {
        // The range's parameters bound through the one filter, as its dateRange() would.
        std::string range;
        // Only the start is optional. Without it, repairs with no entry date pass too, as '' sorts
        // before every date.
        if (!c.repairsFrom.isEmpty())
            range += " AND coalesce(f.datadate, '') >= " + filter.bind(db::Value::character(c.repairsFrom.storageText()));
        range += " AND coalesce(f.datadate, '') <= " + filter.bind(db::Value::character(c.repairsTo.storageText()));
        // The blocks in entry-date order per asset: the grouping reads the ordered rows.
        join = " LEFT JOIN (SELECT astno, rtrim(big5pad(group_concat(block, char(13)), 200)) AS history FROM (SELECT f.astno, "
               "'維修單號:' || big5pad(coalesce(f.tradeno, ''), 10) || ' 維修日期:' || " + db::dateTextSql("f.datadate", c.dates, std::string()) +
               " || char(13) || '故障內容:' || trim(coalesce(f.badnote, '')) AS block FROM as_asfix f WHERE 1" + range +
               " ORDER BY f.astno, coalesce(f.datadate, ''), f._recno) GROUP BY astno) h ON h.astno = a.astno";
        // The repair range sits inside the subquery, not in the outer WHERE, so an asset with no
        // repair in the range stays listed with an empty history.
        history = "coalesce(h.history, '')";
    }
    return {"SELECT a.*, k.keepname, d.deptname, t.titlename, " + history + " AS badnote FROM asset a "
            "LEFT JOIN keeper k ON k.keeperno = a.keeperno LEFT JOIN dept d ON d.deptno = a.deptno "
            "LEFT JOIN company t ON t.titleno = a.titleno" + join + " WHERE 1" +
                filter.where() + " ORDER BY a.astno COLLATE BIG5, a._recno",
            filter.params()};
}

}  // namespace orlex::reports
