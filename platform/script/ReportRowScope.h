// The scope of a layout expression: the fields of the current row, the report's
// variables, _pageno and _pagetotal, then the runtime library; read-only.
#pragma once

#include "platform/report/engine/ExpressionEvaluator.h"
#include "platform/script/ScriptScope.h"

namespace orlex::script {

class ScriptBridge;

class ReportRowScope : public ScriptScope {
public:
    ReportRowScope(ScriptBridge& bridge, const report::EvaluationContext& context)
        : bridge_(bridge), context_(context) {}

    bool has(const QString& name) const override;
    QJSValue get(const QString& name) override;
    bool set(const QString& name, const QJSValue& value, QString* error) override;

private:
    int field(const QString& name) const;
    ScriptBridge& bridge_;
    const report::EvaluationContext& context_;
};

}  // namespace orlex::script
