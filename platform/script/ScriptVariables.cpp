// Case-insensitive variable map of a script run.
#include "platform/script/ScriptVariables.h"

namespace orlex::script {

// Values are stored under key(name), while names_ keeps each variable's first spelling in order of
// creation. After set("Dept") and set("DEPT") there is one variable, spelled "Dept".
void ScriptVariables::set(const QString& name, const QVariant& value) {
    const QString k = key(name);
    // Must precede the insert, after which every name would look known.
    if (!values_.contains(k)) names_.append(name);
    values_.insert(k, value);
}

QVariant ScriptVariables::value(const QString& name) const { return values_.value(key(name)); }

bool ScriptVariables::contains(const QString& name) const { return values_.contains(key(name)); }

void ScriptVariables::remove(const QString& name) {
    // An unknown name leaves both containers untouched.
    if (values_.remove(key(name)) == 0) return;
    names_.removeIf([&](const QString& n) { return key(n) == key(name); });
}

QString ScriptVariables::spelling(const QString& name) const {
    for (const QString& n : names_)
        if (key(n) == key(name)) return n;
    return {};
}

}  // namespace orlex::script
