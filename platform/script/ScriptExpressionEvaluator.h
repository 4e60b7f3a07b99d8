// The report writer's expression evaluator on the script host: layout expressions
// (translated from the layout language) over the current row, the report's variables
// and the page numbers, with every runtime function of site scripts.
#pragma once

#include <QHash>

#include "platform/report/engine/ExpressionEvaluator.h"

namespace orlex::script {

class ScriptHost;

class ScriptExpressionEvaluator : public report::ExpressionEvaluator {
public:
    explicit ScriptExpressionEvaluator(ScriptHost& host) : host_(host) {}

    report::ExpressionOutcome evaluate(const std::string& expression, const report::EvaluationContext& context) override;
    QString syntaxError(const std::string& expression) override;

private:
    const QString& translated(const std::string& expression);
    ScriptHost& host_;
    QHash<QString, QString> translations_;
};

}  // namespace orlex::script
