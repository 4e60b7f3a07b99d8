// Table-wide code-page conversion through the engine's cursor and one transaction.
#include "core/host/TableCodePages.h"

#include "platform/db/Cursor.h"
#include "platform/host/CodePageConversion.h"

namespace orlex::core {
namespace {

bool isText(const db::FieldDef& field) {
    return field.type == db::FieldType::Character || field.type == db::FieldType::Memo;
}

Outcome convertRows(db::DataSession& session, db::Cursor& cursor, host::TableCodeConversion conversion) {
    db::TransactionGuard transaction(session);
    if (!transaction.beginResult())
        return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(transaction.beginResult().message));
    for (cursor.goTop(); !cursor.eof(); cursor.skip()) {
        db::Record changed;
        for (const db::FieldDef& field : cursor.fields()) {
            if (!isText(field)) continue;
            const db::Value value = cursor.value(field.name);
            const std::string converted = host::convertStoredText(value.text(), conversion);
            if (converted == value.text()) continue;
            changed.set(field.name, field.type == db::FieldType::Memo ? db::Value::memo(converted)
                                                                     : db::Value::character(converted));
        }
        if (changed.empty()) continue;
        const db::DbResult written = cursor.gather(changed);
        if (!written) return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(written.message));
    }
    const db::DbResult committed = transaction.commit();
    if (!committed) return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(committed.message));
    return Outcome::success();
}

}  // namespace

Outcome TableCodePages::setdb_code(const QString& ctablename, const QString& codePage) {
    const std::string selectedBefore = session_.selectedAlias();
    const auto conversion = host::tableCodeConversion(codePage.trimmed().toStdString());
    const Outcome opened = tables_.openonly(ctablename);
    if (!opened.ok()) return opened;
    // The exclusive open leaves the table selected.
    db::Cursor* cursor = session_.selected();
    Outcome outcome = Outcome::success();
    if (!cursor) outcome = Outcome::failure(Outcome::Code::NotFound, ctablename.trimmed());
    else if (conversion) outcome = convertRows(session_, *cursor, *conversion);
    if (cursor) tables_.close(QString::fromStdString(cursor->alias()));
    if (!selectedBefore.empty()) session_.select(selectedBefore);
    return outcome;
}

}  // namespace orlex::core
