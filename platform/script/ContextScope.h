// The scope of a script run: the caller's variables, the named objects, the members of
// the form set, then the runtime library, in that order, by name without regard to case.
#pragma once

#include "platform/script/ScriptContext.h"
#include "platform/script/ScriptScope.h"

namespace orlex::script {

class ScriptBridge;

class ContextScope : public ScriptScope {
public:
    ContextScope(ScriptBridge& bridge, const ScriptContext& context) : bridge_(bridge), context_(context) {}

    bool has(const QString& name) const override;
    QJSValue get(const QString& name) override;
    bool set(const QString& name, const QJSValue& value, QString* error) override;

private:
    QObject* object(const QString& name) const;
    ScriptBridge& bridge_;
    const ScriptContext& context_;
};

}  // namespace orlex::script
