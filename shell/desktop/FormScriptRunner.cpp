// The form set's scope for a script run and the host's session put back afterwards.
#include "shell/desktop/FormScriptRunner.h"

#include "core/common/AppState.h"
#include "framework/stdforms.h"
#include "platform/script/ScriptHost.h"
#include "platform/ui/Clock.h"
#include "shell/desktop/SiteProcedures.h"

namespace orlex::shell {

template <typename Run>
framework::ScriptRun FormScriptRunner::runOver(framework::stdforms& formSet, Run run,
                                               const framework::ScriptHandOver& handOver) {
    QObject* form1 = formSet.form1();
    script::ScriptContext context;
    context.variables = handOver.variables;
    context.members = form1;
    context.functions = handOver.functions;
    context.objects = {{QStringLiteral("Form1"), form1},
                       {QStringLiteral("thisform"), form1},
                       {QStringLiteral("ooKey"), form1},
                       {QStringLiteral("thisformset"), &formSet}};
    context.objects += handOver.objects;
    script::RuntimeSettings settings;
    core::AppState& state = state_;
    settings.marks = [&state](const QString& key, int position, int length) {
        return state.getNmark(key, position, length);
    };
    settings.dateFormat = formSet.dateFormat();
    if (clock_) settings.today = [clock = clock_] { return clock->now().date(); };
    host_.setRuntimeSettings(std::move(settings));
    host_.setSession(&formSet.session());
    // A script may run another form's script (a form it opens): the caller comes back after.
    framework::stdforms* previousCaller = procedures_ ? procedures_->caller() : nullptr;
    if (procedures_) procedures_->setCaller(&formSet);
    const script::ScriptResult result = run(context);
    if (procedures_) procedures_->setCaller(previousCaller);
    host_.setSession(session_);
    return {result.ok(), result.ok() ? QString() : result.describe()};
}

framework::ScriptRun FormScriptRunner::runFile(const QString& path, framework::stdforms& formSet) {
    return runOver(formSet, [&](const script::ScriptContext& context) { return host_.runFile(path, context); });
}

framework::ScriptRun FormScriptRunner::runHandedOver(const QString& path, framework::stdforms& formSet,
                                              const framework::ScriptHandOver& handOver) {
    return runOver(formSet, [&](const script::ScriptContext& context) { return host_.runFile(path, context); }, handOver);
}

framework::ScriptRun FormScriptRunner::runCommand(const QString& command, framework::stdforms& formSet) {
    return runOver(formSet, [&](const script::ScriptContext& context) {
        return host_.runSource(command, QStringLiteral("command"), context);
    });
}

}  // namespace orlex::shell
