/*
 * Runs a SELECT and passes its rows one by one to a callback. scanRows first settles how each
 * column is decoded, then steps the statement while a single ScannedRow refers to it, so a value
 * is decoded only when asked for, from the row the statement stands on.
 */
#include "platform/db/RowScan.h"

#include "platform/db/DataSession.h"
#include "platform/db/internal/FieldCodec.h"
#include "platform/db/internal/SessionCore.h"
#include "platform/db/internal/Statement.h"

namespace orlex::db {

int ScannedRow::column(const std::string& name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sameName(fields_[i].name, name)) return static_cast<int>(i);
    return -1;
}

Value ScannedRow::value(int column) const {
    // The -1 that column() gives for an unknown name ends here, so asking for a missing column
    // yields a default Value.
    if (column < 0 || column >= static_cast<int>(fields_.size())) return {};
    const std::size_t i = static_cast<std::size_t>(column);
    return typed_[i] ? FieldCodec::read(statement_, column, fields_[i]) : FieldCodec::readAny(statement_, column);
}

DbResult scanRows(DataSession& session, const std::string& sql, const Params& params, const RowVisitor& visit) {
    SessionCore& core = session.core();
    Statement st;
    if (auto r = core.prepare(sql, params, &st); !r) return r;
    std::vector<FieldDef> fields;
    std::vector<bool> typed;
    for (int i = 0; i < st.columns(); ++i) {
        FieldDef f;
        bool known = false;
        const char* table = sqlite3_column_table_name(st.get(), i);
        const char* origin = sqlite3_column_origin_name(st.get(), i);
        if (table && origin)
            if (TableRef ref = core.findTable(table))
                for (const FieldDef& tf : ref.table->fields)
                    if (sameName(tf.name, origin)) {
                        f = tf;
                        known = true;
                    }
        // The query's own label replaces the table's field name but the type stays: "SELECT code
        // AS k" is found as "k" and decoded as code.
        f.name = lowerName(st.columnName(i));
        fields.push_back(f);
        typed.push_back(known);
    }
    const ScannedRow row(st, fields, typed);
    int rc;
    while ((rc = st.step()) == SQLITE_ROW)
        if (!visit(row)) return DbResult::success();
    // Any step result other than a row or the end is an error, even after rows were already
    // visited.
    if (rc != SQLITE_DONE) return DbResult::failure(DbCode::Error, st.error());
    return DbResult::success();
}

}  // namespace orlex::db
