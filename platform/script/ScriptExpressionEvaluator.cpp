// Layout expressions through the script host.
#include "platform/script/ScriptExpressionEvaluator.h"

#include "platform/script/LayoutExpressionTranslator.h"
#include "platform/script/ReportRowScope.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptValueConverter.h"

namespace orlex::script {

// Each distinct text is translated once, since a layout asks for the same expressions on row after
// row. The returned reference points into the hash and holds only until the next insertion, so use
// it at once and don't store it.
const QString& ScriptExpressionEvaluator::translated(const std::string& expression) {
    const QString text = QString::fromStdString(expression);
    auto it = translations_.find(text);
    if (it == translations_.end()) it = translations_.insert(text, LayoutExpressionTranslator::toJavaScript(text));
    return *it;
}

report::ExpressionOutcome ScriptExpressionEvaluator::evaluate(const std::string& expression,
                                                              const report::EvaluationContext& context) {
    // The scope refers to `context` without copying it and lives only for this call.
    ReportRowScope scope(host_.bridge(), context);
    QJSValue value;
    // dtoc() of a layout prints as the report's own dates do; scripts keep their setting.
    const text::DateFormat scripts = host_.dateFormat();
    host_.setDateFormat(context.dateFormat);
    const ScriptResult result = host_.evaluate(translated(expression), scope, &value);
    // Restored before the result is looked at, so a failed expression also leaves the scripts'
    // date setting as it was.
    host_.setDateFormat(scripts);
    // The message starts with the layout's own text, not the translated JavaScript, so that the
    // user recognises it.
    if (!result) return {{}, QStringLiteral("%1: %2").arg(QString::fromStdString(expression), result.message)};
    return {ScriptValueConverter::toReportValue(value), {}};
}

QString ScriptExpressionEvaluator::syntaxError(const std::string& expression) {
    // Caught here because "return ()" would give only a general syntax message.
    if (QString::fromStdString(expression).trimmed().isEmpty()) return QStringLiteral("empty expression");
    const ScriptResult result =
        ScriptHost::compileSource(QStringLiteral("return (") + translated(expression) + QStringLiteral("\n);"), {});
    return result ? QString() : result.message;
}

}  // namespace orlex::script
