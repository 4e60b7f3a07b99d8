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

db::DbResult TransferWrites::setMarks(const std::vector<RowKey>& rows, int from, int to, text::Date depdate,
                                      long* changed) {
    constexpr std::size_t kChunk = 200;
    *changed = 0;
    std::vector<db::FieldAssignment> assignments{db::FieldAssignment::set("accmark", db::Value::numeric(to))};
    if (!depdate.isEmpty()) assignments.push_back(db::FieldAssignment::set("depdate", db::Value::date(depdate)));
    for (std::size_t start = 0; start < rows.size(); start += kChunk) {
        db::Params params;
        params.set("mark", db::Value::numeric(from));
        std::string astnos, pairs;
        for (std::size_t i = start; i < rows.size() && i < start + kChunk; ++i) {
            const std::string n = std::to_string(i - start);
            astnos += (astnos.empty() ? ":a" : ", :a") + n;
            pairs += (pairs.empty() ? "(:a" : ", (:a") + n + ", :s" + n + ")";
            params.set("a" + n, db::Value::character(rows[i].astno));
            params.set("s" + n, db::Value::numeric(rows[i].period));
        }
        const db::WriteCount written = db::updateWhere(
            session_, "aspitem", assignments,
            "accmark = :mark AND astno IN (" + astnos + ") AND (astno, secno) IN (VALUES " + pairs + ")", params);
        if (!written.ok()) return written.result;
        *changed += written.rows;
    }
    return db::DbResult::success();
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
