// Transfer writes over the engine's table cursors.
#include "accounting/TransferWrites.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "accounting/WorkArea.h"

namespace orlex::accounting {


db::DbResult TransferWrites::append(const std::string& table, const std::vector<db::Record>& rows) {
    if (rows.empty()) return db::DbResult::success();
    WorkArea area(session_, "_transfer_write");
    db::Cursor* c = area.use(table);
    if (!c) return area.result();
    if (auto r = c->setBuffering(db::Buffering::OptimisticTable); !r) return r;
    for (const db::Record& row : rows) {
        if (auto r = c->appendBlank(); !r) return r;
        if (auto r = c->gather(row); !r) return r;
    }
    const db::DbResult written = c->tableUpdate(db::UpdateScope::AllRows, true);
    if (!written) c->tableRevert();
    return written;
}

db::DbResult TransferWrites::setMark(const std::string& astno, const text::Decimal& period, int from, int to,
                                     text::Date depdate, long* changed) {
    *changed = 0;
    db::Params params;
    params.set("astno", db::Value::character(astno));
    params.set("secno", db::Value::numeric(period));
    params.set("mark", db::Value::numeric(from));
    std::vector<std::int64_t> recnos;
    {
        WorkArea marks(session_, "_transfer_marks");
        db::Cursor* rows = marks.query(
            "SELECT _recno AS recno FROM aspitem WHERE astno = :astno AND secno = :secno AND accmark = :mark", params);
        if (!rows) return marks.result();
        for (rows->goTop(); !rows->eof(); rows->skip()) recnos.push_back(rows->value(0).number().toLongLong());
    }
    if (recnos.empty()) return db::DbResult::success();

    WorkArea area(session_, "_transfer_write");
    db::Cursor* c = area.use("aspitem");
    if (!c) return area.result();
    for (const std::int64_t recno : recnos) {
        if (!c->goRecord(recno)) continue;
        if (auto r = c->replace("accmark", db::Value::numeric(to)); !r) return r;
        if (!depdate.isEmpty())
            if (auto r = c->replace("depdate", db::Value::date(depdate)); !r) return r;
        ++*changed;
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
