// Layout expressions through the script host.
#include "platform/script/ScriptExpressionEvaluator.h"

#include "platform/script/LayoutExpressionTranslator.h"
#include "platform/script/ReportRowScope.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptValueConverter.h"

namespace orlex::script {

const QString& ScriptExpressionEvaluator::translated(const std::string& expression) {
    const QString text = QString::fromStdString(expression);
    auto it = translations_.find(text);
    if (it == translations_.end()) it = translations_.insert(text, LayoutExpressionTranslator::toJavaScript(text));
    return *it;
}

report::ExpressionOutcome ScriptExpressionEvaluator::evaluate(const std::string& expression,
                                                              const report::EvaluationContext& context) {
    // dtoc() of a layout follows the report's date setting, whichever form's script ran last.
    host_.setDateFormat(context.dateFormat);
    ReportRowScope scope(host_.bridge(), context);
    QJSValue value;
    const ScriptResult result = host_.evaluate(translated(expression), scope, &value);
    if (!result) return {{}, QStringLiteral("%1: %2").arg(QString::fromStdString(expression), result.message)};
    return {ScriptValueConverter::toReportValue(value), {}};
}

QString ScriptExpressionEvaluator::syntaxError(const std::string& expression) {
    if (QString::fromStdString(expression).trimmed().isEmpty()) return QStringLiteral("empty expression");
    const ScriptResult result =
        ScriptHost::compileSource(QStringLiteral("return (") + translated(expression) + QStringLiteral("\n);"), {});
    return result ? QString() : result.message;
}

}  // namespace orlex::script
