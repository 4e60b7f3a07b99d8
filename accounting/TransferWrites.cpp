// Transfer writes over the engine's set-based and bulk writes.
#include "accounting/TransferWrites.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "accounting/WorkArea.h"

namespace orlex::accounting {

// Performs the inserts, mark changes and deletes of a transfer without beginning or committing
// anything, so after a failed result the caller has to roll back. Inserts pull their rows one at a
// time from the given records, and mark changes stage their keys first and then update the
// schedule rows joined to them. The insert takes its field list from the first record and matches
// values by position, so the records of one call need the same fields in the same order.
db::DbResult TransferWrites::append(const std::string& table, const std::vector<db::Record>& rows) {
    if (rows.empty()) return db::DbResult::success();
    std::vector<std::string> fields;
    for (const auto& [name, value] : rows.front().items()) fields.push_back(name);
    std::size_t next = 0;
    const db::WriteCount written = db::insertRows(session_, table, fields, [&](std::vector<db::Value>& row) {
        if (next == rows.size()) return false;
        row.clear();
        for (const auto& [name, value] : rows[next].items()) row.push_back(value);
        ++next;
        return true;
    });
    // A short count becomes a failure even when the insert itself reported success, so the caller
    // does not carry on with part of the rows.
    if (written.ok() && written.rows != long(rows.size()))
        return db::DbResult::failure(db::DbCode::Error, table + ": fewer rows were written than given");
    return written.result;
}

// The stage outlives this call; setMarks drops it once its update has run.
db::DbResult TransferWrites::stageRows(const std::vector<RowKey>& rows) {
    std::size_t next = 0;
    return db::stageRows(session_, kStage, "aspitem", {"astno", "secno"}, {"astno", "secno"},
                         [&](std::vector<db::Value>& values, std::int64_t&) {
                             if (next == rows.size()) return false;
                             values = {db::Value::character(rows[next].astno), db::Value::numeric(rows[next].period)};
                             ++next;
                             return true;
                         })
        .result;
}

db::DbResult TransferWrites::setMarks(const std::vector<RowKey>& rows, int from, int to, text::Date depdate,
                                      long* changed) {
    *changed = 0;
    if (rows.empty()) return db::DbResult::success();
    if (auto r = stageRows(rows); !r) return r;
    std::vector<db::StagedAssignment> assignments{db::StagedAssignment::set("accmark", db::Value::numeric(to))};
    if (!depdate.isEmpty()) assignments.push_back(db::StagedAssignment::set("depdate", db::Value::date(depdate)));
    db::Params params;
    params.set("mark", db::Value::numeric(from));
    // The condition on the old mark skips rows that no longer hold it: with three keys and one row
    // already changed elsewhere, *changed becomes 2 and the result is still a success.
    const db::WriteCount written = db::updateFromStage(session_, "aspitem", kStage, "_rid", assignments, "accmark = :mark", params);
    // Dropped before the update's result is looked at, so a failed update leaves no stage behind
    // either.
    db::dropStage(session_, kStage);
    *changed = written.rows;
    return written.result;
}

db::DbResult TransferWrites::removeWhere(const std::string& table, const std::string& field, const std::string& value) {
    WorkArea area(session_, "_transfer_write");
    db::Cursor* c = area.use(table);
    if (!c) return area.result();
    db::Params params;
    // Bound as character, so field has to name a character column.
    params.set("value", db::Value::character(value));
    return c->deleteWhere(field + " = :value", params);
}

}  // namespace orlex::accounting
