// Look-ups for grid columns through the engine's query interface (the tables' record
// pointers are not moved, so a grid can paint while its form edits).
#include "framework/LookupColumn.h"

#include <QHash>
#include <memory>

#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"

namespace orlex::framework {

// Builds the SQL text once and returns a column whose `lookup` runs it with the row's code bound
// as `:code`; the table and field names become part of the statement itself.
GridColumn lookupColumn(db::DataSession& session, const QString& header, const QString& codeField,
                        const QString& table, const QString& keyField, const QString& nameField, const QString& mask) {
    // Held by shared pointer, so copies of the column, and of the function inside it, fill and
    // read one hash.
    auto found = std::make_shared<QHash<QString, db::Value>>();
    const std::string sql = "SELECT " + nameField.toStdString() + " FROM " + table.toStdString() + " WHERE " +
                            keyField.toStdString() + " = :code LIMIT 1";
    GridColumn column;
    column.header = header;
    column.mask = mask;
    column.lookup = [&session, found, sql, codeField](const RowValue& row) -> db::Value {
        const QString code = row(codeField).toString();
        const auto known = found->constFind(code);
        if (known != found->constEnd()) return *known;
        // This blank also stands for a blank code, a failed query or a null, and is remembered
        // like a found value, so that code is not queried again.
        db::Value value = db::Value::character({});
        if (!code.trimmed().isEmpty()) {
            db::Params params;
            // The hash key keeps trailing blanks but the query drops them: "A1" and "A1  " are two
            // entries, both asking for "A1".
            params.set("code", db::Value::character(text::rtrim(code.toStdString())));
            db::DbResult result;
            const auto stored = session.queryValue(sql, params, &result);
            if (result && stored && !stored->isNull()) value = *stored;
        }
        found->insert(code, value);
        return value;
    };
    return column;
}

GridColumn maskedColumn(const QString& field, const QString& header, const QString& mask) {
    GridColumn column{field, header};
    column.mask = mask;
    return column;
}

}  // namespace orlex::framework
