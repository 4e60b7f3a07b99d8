/*
 * Turns a query into a filled free table and hands back its open cursor. The query first runs
 * under the scratch alias to learn its columns, those columns define the table, and the rows
 * follow by SQL or by cursor copy. One DbResult runs through the steps, and its last state decides
 * between the cursor and null.
 */
#include "reports/ReportTable.h"

#include "platform/db/SelectInto.h"

namespace orlex::reports {

db::Cursor* buildReportTable(db::DataSession& session, const ReportQuery& q, const std::vector<db::FieldDef>& types,
                             bool typesComplete, const std::filesystem::path& file, const std::string& alias,
                             const std::string& scratch, db::DbResult* result, const std::string& tableName) {
    db::DbResult built;
    db::Cursor* table = nullptr;
    if (typesComplete) {
        // The query's columns without its rows, then the rows in one statement.
        if (db::Cursor* shape = session.query("SELECT * FROM (" + q.sql + ") LIMIT 0", q.params, scratch, &built, types)) {
            const db::TableDef def{tableName, shape->fields(), {}};
            session.close(scratch);
            table = session.createFreeTable(file, def, alias, &built);
            if (table) {
                const db::AppendReport added = db::appendSelect(*table, q.sql, q.params);
                // The insert reports its failure separately; without this transfer the closing
                // test would pass an incomplete table.
                if (!added.ok()) built = db::DbResult::failure(db::DbCode::Error, added.error);
            }
        }
    } else if (db::Cursor* rows = session.query(q.sql, q.params, scratch, &built, types)) {
        const db::TableDef def{tableName, rows->fields(), {}};
        table = session.createFreeTable(file, def, alias, &built);
        if (table) {
            const db::AppendReport copied = table->appendFrom(*rows);
            if (!copied.ok()) built = db::DbResult::failure(db::DbCode::Error, copied.error);
        }
        // Closed after the copy has read it, and also when no table was created.
        session.close(scratch);
    }
    if (result) *result = built;
    return built.ok() ? table : nullptr;
}

}  // namespace orlex::reports
