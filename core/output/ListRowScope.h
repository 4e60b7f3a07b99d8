// The names a list expression sees: the fields of the selected cursor's current row,
// then the calling procedure's variables, then the runtime library. Read-only.
#pragma once

#include "platform/db/DataSession.h"
#include "platform/script/ScriptScope.h"

namespace orlex::script {
class ScriptBridge;
class ScriptVariables;
}  // namespace orlex::script

namespace orlex::core {

class ListRowScope : public script::ScriptScope {
public:
    ListRowScope(script::ScriptBridge& bridge, db::DataSession& session, const script::ScriptVariables& variables)
        : bridge_(bridge), session_(session), variables_(variables) {}

    bool has(const QString& name) const override;
    QJSValue get(const QString& name) override;
    bool set(const QString& name, const QJSValue& value, QString* error) override;

private:
    int field(const QString& name) const;
    script::ScriptBridge& bridge_;
    db::DataSession& session_;
    const script::ScriptVariables& variables_;
};

}  // namespace orlex::core
