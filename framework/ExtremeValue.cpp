// MIN / MAX over a table field named in a window's design, checked against the catalog.
#include "framework/ExtremeValue.h"

namespace orlex::framework {

// Looks the table and field up in the session's catalog, then lets one aggregate query find the
// extreme. Both names are joined into the SQL as plain text, so the lookup has to come first: a
// name the catalog does not hold never reaches the query.
std::optional<db::Value> ExtremeValue::of(db::DataSession& session, const QString& table, const QString& field,
                                          Which which) {
    const std::string tableName = db::lowerName(table.trimmed().toStdString());
    const std::string fieldName = db::lowerName(field.trimmed().toStdString());
    const auto def = session.tableDef(tableName);
    if (!def) return std::nullopt;
    bool known = false;
    for (const db::FieldDef& f : def->fields) known = known || db::sameName(f.name, fieldName);
    if (!known) return std::nullopt;
    const std::string function = which == Which::Lowest ? "MIN" : "MAX";
    const std::string sql = "SELECT " + function + "(" + fieldName + ") AS " + fieldName + " FROM " + tableName;
    auto value = session.queryValue(sql);
    // MIN or MAX over no rows yields a row holding null, so null counts as no value here.
    if (!value || value->isNull()) return std::nullopt;
    return value;
}

}  // namespace orlex::framework
