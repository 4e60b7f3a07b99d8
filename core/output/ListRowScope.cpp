// Name resolution of list expressions: a field wins over a variable of the same name.
#include "core/output/ListRowScope.h"

#include "platform/db/Cursor.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptVariables.h"

namespace orlex::core {

// Looks a name up as a field, then as a variable, then in the library; has() and get() ask in the
// same order, so they agree on it. Both go through field(), which gives -1 when no cursor is
// selected or the cursor lacks the name. set() refuses every assignment.
int ListRowScope::field(const QString& name) const {
    const db::Cursor* cursor = session_.selected();
    return cursor ? cursor->fieldIndex(name.toStdString()) : -1;
}

bool ListRowScope::has(const QString& name) const {
    return field(name) >= 0 || variables_.contains(name) || bridge_.libraryHas(name);
}

QJSValue ListRowScope::get(const QString& name) {
    if (const int f = field(name); f >= 0) {
        const db::Cursor* cursor = session_.selected();
        // Past the last row the field reads as null; it still hides a variable of the same name.
        if (cursor->eof()) return QJSValue(QJSValue::NullValue);
        return bridge_.converter().fromValue(cursor->value(f));
    }
    if (variables_.contains(name)) return bridge_.converter().fromVariant(variables_.value(name));
    return bridge_.library(name);
}

bool ListRowScope::set(const QString& name, const QJSValue&, QString* error) {
    if (error) *error = QStringLiteral("%1 cannot be assigned in a list expression").arg(name);
    return false;
}

}  // namespace orlex::core
