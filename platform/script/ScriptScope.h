// The names a running script sees beyond JavaScript's own: a scope answers whether it
// knows a name (without regard to case), its value, and assignments to it. The host
// puts one scope in force for each run or evaluation.
#pragma once

#include <QJSValue>
#include <QString>

namespace orlex::script {

class ScriptScope {
public:
    virtual ~ScriptScope() = default;
    virtual bool has(const QString& name) const = 0;
    // Precondition: has(name).
    virtual QJSValue get(const QString& name) = 0;
    // Precondition: has(name). False with *error set when the name cannot be assigned.
    virtual bool set(const QString& name, const QJSValue& value, QString* error) = 0;
};

}  // namespace orlex::script
