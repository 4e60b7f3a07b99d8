// Name resolution of a script run.
#include "platform/script/ContextScope.h"

#include <QDate>

#include "platform/script/ObjectMembers.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptVariables.h"

namespace orlex::script {

// Resolves a script's names against the caller's context, falling back on the bridge's library.
// has and get search the same sources in the same order, so a name found in two places takes its
// value from the earlier one. Qt objects are handed to the script through the bridge, while
// variables pass through its converter in both directions. Only existing variables can be
// assigned.
QObject* ContextScope::object(const QString& name) const {
    for (const auto& [objectName, object] : context_.objects)
        if (objectName.compare(name, Qt::CaseInsensitive) == 0) return object;
    return ObjectMembers::member(context_.members, name);
}

// Keep this order and these sources in step with get, or a name could be reported as present and
// then resolve differently.
bool ContextScope::has(const QString& name) const {
    if (context_.variables && context_.variables->contains(name)) return true;
    for (const auto& entry : context_.objects)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    if (ObjectMembers::member(context_.members, name)) return true;
    // ObjectMembers::method does not accept a null object, hence the check here;
    // ObjectMembers::member does its own.
    if (context_.functions && !ObjectMembers::method(context_.functions, name).isEmpty()) return true;
    return bridge_.libraryHas(name);
}

QJSValue ContextScope::get(const QString& name) {
    if (context_.variables && context_.variables->contains(name))
        return bridge_.converter().fromVariant(context_.variables->value(name));
    for (const auto& [objectName, object] : context_.objects)
        if (objectName.compare(name, Qt::CaseInsensitive) == 0) return bridge_.wrap(object);
    if (QObject* member = ObjectMembers::member(context_.members, name)) return bridge_.wrap(member);
    if (context_.functions) {
        const QString method = ObjectMembers::method(context_.functions, name);
        // The method is bound under its declared spelling, not the one the script used.
        if (!method.isEmpty()) return bridge_.boundMethod(context_.functions, method);
    }
    return bridge_.library(name);
}

bool ContextScope::set(const QString& name, const QJSValue& value, QString* error) {
    // Assignment never creates a variable, and an object or library name is refused here too.
    if (!context_.variables || !context_.variables->contains(name)) {
        if (error) *error = QStringLiteral("%1 cannot be assigned").arg(name);
        return false;
    }
    // Read before the write, because the old value's type decides how an emptied variable is
    // stored.
    const QVariant old = context_.variables->value(name);
    QVariant now = bridge_.converter().toVariant(value);
    // A date variable stays a date when the script empties it.
    if (old.typeId() == QMetaType::QDate && (value.isNull() || value.isUndefined())) now = QDate();
    context_.variables->set(name, now);
    return true;
}

}  // namespace orlex::script
