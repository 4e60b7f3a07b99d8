#include "depreciation/posting/PostingFetch.h"

#include "platform/db/RowScan.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {

int blankLineCount(const std::string& mark203) {
    int n = 0;
    for (char ch : mark203.substr(0, 2))
        if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    return n == 0 ? 20 : n;
}

PostingFetch fetchPostingLines(db::DataSession& session, const PostingFetchCriteria& criteria) {
    PostingFetch out;
    db::Params p;
    p.set("bdate", db::Value::date(criteria.bdate));
    p.set("edate", db::Value::date(criteria.edate));
    p.set("own", db::Value::character(text::rtrim(criteria.ownTradeno)));
    // The period as a range of the depdate tag (a given start also leaves out the empty
    // dates), so that only the period's rows are read, not every row due up to its end.
    const std::string period =
        criteria.bdate.isEmpty() ? "i.depdate <> '' AND i.depdate <= :edate" : "i.depdate >= :bdate AND i.depdate <= :edate";
    const std::string sql =
        "SELECT i._recno AS itemrow, i.astno AS astno, i.secno AS secno, i.depcost AS depcost, i.accdep AS accdep, a.astname AS astname, "
        "a.unit AS unit, a.totcost AS totcost, a.restcost AS restcost, a.deptno AS deptno, a.kindno AS kindno "
        "FROM aspitem i JOIN asset a ON a.astno = i.astno "
        "WHERE " + period + " AND a.tabchk <> 1 "
        "AND (i.depmark <> 1 OR (:own <> '' AND EXISTS (SELECT 1 FROM asdpitem d WHERE d.tradeno = :own "
        "AND d.astno = i.astno AND d.secno = i.secno))) "
        "ORDER BY i.astno, i.secno";
    const std::string dept = text::rtrim(criteria.deptno);
    const std::string kind = text::rtrim(criteria.kindno);
    // The rows are read once as SQLite steps them: a cursor would first hold or copy the
    // whole month of a large register.
    enum Column { ItemRow, Astno, Secno, Depcost, Accdep, Astname, Unit, Totcost, Restcost, Deptno, Kindno };
    out.result = db::scanRows(session, sql, p, [&](const db::ScannedRow& due) {
        ++out.fetched;
        if (!dept.empty() && text::rtrim(due.value(Deptno).text()) != dept) return true;
        if (!kind.empty() && text::rtrim(due.value(Kindno).text()) != kind) return true;
        PostingLine line;
        line.itemRow = due.value(ItemRow).number().toLongLong();
        line.astno = due.value(Astno).text();
        line.secno = due.value(Secno).number();
        line.depcost = due.value(Depcost).number();
        line.accdep = due.value(Accdep).number();
        line.astname = due.value(Astname).text();
        line.unit = due.value(Unit).text();
        line.totcost = due.value(Totcost).number();
        line.restcost = due.value(Restcost).number();
        out.lines.push_back(std::move(line));
        return true;
    });
    if (!out.result.ok()) {
        out.fetched = 0;
        out.lines.clear();
        return out;
    }
    if (out.fetched == 0) return out;
    for (int i = 0; i < criteria.blankLines; ++i) out.lines.emplace_back();
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        out.lines[i].line_no = text::Decimal(int(i) + 1);
        out.lines[i].depmark = 1;
    }
    return out;
}

}  // namespace orlex::depreciation
