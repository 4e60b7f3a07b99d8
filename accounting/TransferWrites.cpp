// Transfer writes over the engine's set-based and bulk writes.
#include "accounting/TransferWrites.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "accounting/WorkArea.h"

namespace orlex::accounting {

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
    if (written.ok() && written.rows != long(rows.size()))
        return db::DbResult::failure(db::DbCode::Error, table + ": fewer rows were written than given");
    return written.result;
}

db::DbResult TransferWrites::setMark(const std::string& astno, const text::Decimal& period, int from, int to,
                                     text::Date depdate, long* changed) {
    std::vector<db::FieldAssignment> assignments{db::FieldAssignment::set("accmark", db::Value::numeric(to))};
    if (!depdate.isEmpty()) assignments.push_back(db::FieldAssignment::set("depdate", db::Value::date(depdate)));
    db::Params params;
    params.set("astno", db::Value::character(astno));
    params.set("secno", db::Value::numeric(period));
    params.set("mark", db::Value::numeric(from));
    const db::WriteCount written = db::updateWhere(session_, "aspitem", assignments,
                                                   "astno = :astno AND secno = :secno AND accmark = :mark", params);
    *changed = written.rows;
    return written.result;
}

db::DbResult TransferWrites::removeWhere(const std::string& table, const std::string& field, const std::string& value) {
    WorkArea area(session_, "_transfer_write");
    db::Cursor* c = area.use(table);
    if (!c) return area.result();
    db::Params params;
    params.set("value", db::Value::character(value));
    return c->deleteWhere(field + " = :value", params);
}

}  // namespace orlex::accounting
