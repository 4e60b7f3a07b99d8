// One parameterised query of the schedule rows joined to their assets.
#include "accounting/TransferLoader.h"

#include "accounting/WorkArea.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"

namespace orlex::accounting {

namespace {

// Reads the open schedule rows of a date range and turns them into numbered slip rows. The date,
// category, department and mark conditions are part of the SQL, while the sold and scrapped
// conditions and the empty periods are filtered in the loop, before a row gets its line number.
// This helper strips spaces at both ends, and its early return keeps substr from being called with
// npos on blank text.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<SlipRow> loadScheduleRows(db::DataSession& session, const LoadCriteria& criteria, db::DbResult* result) {
    std::vector<SlipRow> rows;
    WorkArea scope(session, "_transfer_load");
    db::Params params;
    params.set("from", db::Value::date(criteria.from));
    params.set("to", db::Value::date(criteria.to));
    params.set("kind", db::Value::character(criteria.kindno));
    std::string sql =
        "SELECT p.astno, p.secno, p.depdate, p.accdep, p.depcost, p.tsecno, a.getcost, a.costamo, a.fixcost, a.condno "
        "FROM aspitem p JOIN asset a ON a.astno = p.astno "
        "WHERE p.depdate BETWEEN :from AND :to AND a.kindno = :kind AND p.accmark = 0";
    if (!trimmed(criteria.deptno).empty()) {
        sql += " AND a.deptno = :dept";
        params.set("dept", db::Value::character(criteria.deptno));
    }
    // The line numbers follow the fetch order, so this clause also fixes the numbering of the
    // slip.
    sql += " ORDER BY p.astno, p.secno";
    db::Cursor* c = scope.query(sql, params);
    // Copied before the null test, so a caller can tell a failed query from a range without rows;
    // both return an empty list.
    if (result) *result = scope.result();
    if (!c) return rows;
    const std::string sold = trimmed(criteria.soldCode);
    const std::string scrapped = trimmed(criteria.scrappedCode);
    for (c->goTop(); !c->eof(); c->skip()) {
        const std::string condition = trimmed(c->value("condno").text());
        // Each code is tested for content first. Otherwise a blank code would equal a blank
        // condition and drop every asset that has none.
        if ((!sold.empty() && condition == sold) || (!scrapped.empty() && condition == scrapped)) continue;
        const text::Decimal period = c->value("secno").number();
        if (period.isZero()) continue;
        SlipRow row;
        // Counts only rows already kept, so skipped ones leave no gap: after two kept rows the
        // next is 3.
        row.line_no = text::Decimal(long(rows.size() + 1));
        row.secno = periodText(period);
        row.astno = c->value("astno").text();
        row.tsecno = c->value("tsecno").text();
        row.depdate = c->value("depdate").dateValue();
        row.accdep = c->value("accdep").number();
        row.depcost = c->value("depcost").number();
        row.getcost = c->value("getcost").number();
        row.costamo = c->value("costamo").number();
        row.fixcost = c->value("fixcost").number();
        // Cost less fixed part less accumulated depreciation: 100000 - 10000 - 30000 leaves 60000.
        row.undepcost = row.costamo - row.fixcost - row.accdep;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace orlex::accounting
