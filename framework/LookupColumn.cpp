// Name look-up for grid columns through the engine's query interface (the tables' record
// pointers are not moved, so a grid can paint while its form edits).
#include "framework/LookupColumn.h"

#include <QHash>
#include <memory>

#include "platform/db/DataSession.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::framework {

GridColumn lookupColumn(db::DataSession& session, const QString& header, const QString& codeField,
                        const QString& table, const QString& keyField, const QString& nameField) {
    auto names = std::make_shared<QHash<QString, QString>>();
    const std::string sql = "SELECT " + nameField.toStdString() + " FROM " + table.toStdString() + " WHERE " +
                            keyField.toStdString() + " = :code LIMIT 1";
    GridColumn column;
    column.header = header;
    column.compute = [&session, names, sql, codeField](const RowValue& row) -> QString {
        const QString code = row(codeField).toString();
        const auto known = names->constFind(code);
        if (known != names->constEnd()) return *known;
        QString name;
        if (!code.trimmed().isEmpty()) {
            db::Params params;
            params.set("code", db::Value::character(text::rtrim(code.toStdString())));
            db::DbResult result;
            const auto found = session.queryValue(sql, params, &result);
            if (result && found) name = QString::fromStdString(found->text());
        }
        names->insert(code, name);
        return name;
    };
    return column;
}

GridColumn maskedColumn(const QString& field, const QString& header, const QString& mask) {
    GridColumn column;
    column.field = field;
    column.header = header;
    const std::string shape = mask.toStdString();
    column.compute = [field, shape](const RowValue& row) -> QString {
        const auto number = text::Decimal::parse(row(field).toString().trimmed().toStdString());
        return number ? QString::fromStdString(text::formatMask(*number, shape)) : QString();
    };
    return column;
}

}  // namespace orlex::framework
