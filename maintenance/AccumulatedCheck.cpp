/*
 * Compares the accumulated depreciation kept on each asset with the figure on its latest posted
 * depreciation row and can copy the posted figure back. Checking and repairing both walk the asset
 * range first, for the count and progress, and then run the same comparison query. Only the repair
 * writes, inside a transaction. Working cursors live in the session under fixed aliases and are
 * closed by name after use.
 */
#include "maintenance/AccumulatedCheck.h"

#include "platform/db/TableWrites.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance {

namespace {

// Ranks the posted rows of each asset by date, then by section number, newest first, and keeps
// rank 1. Of two rows with the same date and sections 1 and 2, section 2 wins.
const char* const kLatestPosted =
    "SELECT astno, accdep FROM (SELECT p.astno AS astno, p.accdep AS accdep, row_number() OVER "
    "(PARTITION BY p.astno ORDER BY p.depdate DESC, p.secno DESC) AS latest FROM aspitem p WHERE p.depmark = 1) "
    "WHERE latest = 1";

// " AND ..." on a.astno for the range, with its parameters.
std::string rangeCondition(const CheckRange& range, db::Params& params) {
    // A blank bound adds no condition, so two blank bounds select every asset.
    std::string where;
    if (!text::alltrim(range.from).empty()) {
        where += " AND a.astno COLLATE BIG5 >= :cfrom";
        params.set("cfrom", db::Value::character(text::rtrim(range.from)));
    }
    if (!text::alltrim(range.to).empty()) {
        where += " AND a.astno COLLATE BIG5 <= :cto";
        params.set("cto", db::Value::character(text::rtrim(range.to)));
    }
    return where;
}

const std::string kRepairs = "_accrepairs";

}  // namespace

// Returns 0 for a failed query as well as for an empty range; only the result tells them apart.
long AccumulatedCheck::selectRange(const CheckRange& range, const Status& status, db::DbResult* result) {
    db::Params params;
    const std::string where = rangeCondition(range, params);
    const std::string alias = "_accrange";
    db::Cursor* rows = session_.query("SELECT a.astno AS astno FROM asset a WHERE 1" + where + " ORDER BY a.astno COLLATE BIG5",
                                      params, alias, result);
    if (!rows) return 0;
    const long count = rows->count();
    if (status)
        for (rows->goTop(); !rows->eof(); rows->skip()) status(rows->value("astno").text());
    session_.close(alias);
    return count;
}

// The join leaves out assets without a posted row. Both sides are rounded to four decimals, so
// 100.00001 and 100 count as equal.
db::Cursor* AccumulatedCheck::differing(const CheckRange& range, const std::string& alias, db::DbResult* result) {
    db::Params params;
    const std::string where = rangeCondition(range, params);
    return session_.query(std::string("SELECT a.astno AS astno, l.accdep AS accdep FROM asset a JOIN (") + kLatestPosted +
                              ") l ON l.astno = a.astno WHERE round(a.tdepcost, 4) <> round(l.accdep, 4)" + where,
                          params, alias, result, {db::FieldDef::C("astno", 20), db::FieldDef::N("accdep", 14, 4)});
}

CheckOutcome AccumulatedCheck::repair(const CheckRange& range, const Status& status) {
    CheckOutcome out;
    out.selected = selectRange(range, status, &out.result);
    if (!out.result.ok() || out.selected == 0) return out;
    db::TransactionGuard tx(session_);
    if (!tx.beginResult().ok()) {
        out.result = tx.beginResult();
        return out;
    }
    db::Cursor* repairs = differing(range, kRepairs, &out.result);
    if (!repairs) return out;
    const long wanted = repairs->count();
    if (wanted > 0) {
        const db::WriteCount written =
            db::updateFromCursor(session_, "asset", "astno", "tdepcost", kRepairs, "astno", "accdep");
        // Closed before the outcome is examined, so the alias is released on failure too.
        session_.close(kRepairs);
        if (!written.ok()) {
            out.result = written.result;
            return out;
        }
        out.repaired = written.rows;
    } else {
        session_.close(kRepairs);
    }
    out.result = tx.commit();
    // Rows counted before a failed commit are not reported as repaired.
    if (!out.result.ok()) out.repaired = 0;
    return out;
}

// A return of 0 can also mean failure, so the result has to be read with it.
long AccumulatedCheck::mismatches(const CheckRange& range, db::DbResult* result, const Status& status) {
    db::DbResult r;
    selectRange(range, status, &r);
    long found = 0;
    if (r.ok()) {
        const std::string alias = "_accverify";
        if (db::Cursor* rows = differing(range, alias, &r)) {
            found = rows->count();
            session_.close(alias);
        }
    }
    if (result) *result = r;
    return found;
}

}  // namespace orlex::maintenance
