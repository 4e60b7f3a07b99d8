// A control's source "alias.field": the field of the current row of a cursor of the form
// set's data session, read for display and written into the cursor's buffer.
#pragma once

#include <QString>
#include <optional>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/DateFunctions.h"

namespace orlex::framework {

class FieldBinding {
public:
    FieldBinding() = default;
    FieldBinding(db::DataSession* session, const QString& source);

    bool bound() const { return !alias_.isEmpty(); }
    const QString& source() const { return source_; }
    const QString& alias() const { return alias_; }
    const QString& fieldName() const { return field_; }

    // Null when the cursor is not open; looked up at each use, since forms re-open cursors.
    db::Cursor* cursor() const;
    const db::FieldDef* field() const;
    db::Value read() const;  // null at EOF or when unbound
    db::DbResult write(const db::Value& value) const;

    // Texts of a field's values as the entry boxes show them.
    static QString displayText(const db::Value& value, text::DateFormat dates);
    // The value of typed text for a field; nullopt when the text is no value of the type.
    static std::optional<db::Value> parseText(const QString& text, const db::FieldDef& field, text::DateFormat dates);

private:
    db::DataSession* session_ = nullptr;
    QString source_, alias_, field_;
};

}  // namespace orlex::framework
