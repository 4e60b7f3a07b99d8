#include "platform/db/SelectInto.h"

#include <algorithm>

#include "platform/db/internal/Statement.h"
#include "platform/db/internal/CursorOps.h"
#include "platform/db/internal/CursorState.h"
#include "platform/db/internal/SessionCore.h"

namespace orlex::db {

AppendReport appendSelect(Cursor& table, const std::string& select, const Params& params) {
    AppendReport report;
    CursorState& s = CursorFactory::state(table);
    if (s.kind != Cursor::Kind::Table || cursorops::buffered(s)) {
        report.error = s.alias + ": appending a selection needs an unbuffered table";
        return report;
    }
    // Every column is NOT NULL with the field's empty value as its default. Without a unique
    // key, OR REPLACE turns a null into that default by itself, which is much cheaper than
    // a coalesce around every column; with one, it would drop clashing rows instead.
    const bool unique = std::any_of(s.tableDef.tags.begin(), s.tableDef.tags.end(), [](const TagDef& t) { return t.primary; });
    std::string cols, values;
    for (const FieldDef& f : s.fields) {
        const std::string name = quoteIdent(lowerName(f.name));
        const bool text = f.type == FieldType::Character || f.type == FieldType::Memo || f.type == FieldType::Date;
        cols += (cols.empty() ? "" : ", ") + name;
        values += (values.empty() ? "" : ", ") +
                  (unique ? std::string("coalesce(q.") + name + (text ? ", '')" : ", 0)") : "q." + name);
    }
    const DbResult r = s.core->atomically([&]() -> DbResult {
        Statement insert;
        if (auto p = s.core->prepareAround(std::string(unique ? "INSERT" : "INSERT OR REPLACE") + " INTO " + quoteIdent(s.schema) + "." + quoteIdent(s.table) + "(" + cols +
                                               ") SELECT " + values + " FROM (",
                                           select, ") q", params, &insert);
            !p)
            return p;
        if (auto w = s.core->countWrite(); !w) return w;
        if (insert.step() != SQLITE_DONE) return DbResult::failure(DbCode::Error, s.tableLabel() + ": " + insert.error());
        report.appended = sqlite3_changes(s.core->db());
        return DbResult::success();
    });
    if (!r) {
        report.error = r.message;
        report.appended = 0;
    }
    s.core->bump(s.schema, s.table);
    if (auto reloaded = cursorops::load(s); !reloaded && report.error.empty()) report.error = reloaded.message;
    return report;
}

}  // namespace orlex::db
