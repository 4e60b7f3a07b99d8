// Site scripts over a form set through the script host: the adjustment script of a
// window and the commands of its right-click entries, run in the form set's data
// session with Form1's members visible by name.
#pragma once

#include "framework/AdjustmentScriptRunner.h"
#include "platform/script/ScriptContext.h"

namespace orlex::core { class AppState; }
namespace orlex::db { class DataSession; }
namespace orlex::script { class ScriptHost; struct ScriptResult; }
namespace orlex::ui { class Clock; }

namespace orlex::framework { class stdforms; }

namespace orlex::shell {

class SiteProcedures;

class FormScriptRunner final : public framework::AdjustmentScriptRunner {
public:
    // `session` is the host's session between runs (the program's); `clock` may be null.
    FormScriptRunner(script::ScriptHost& host, core::AppState& state, db::DataSession* session, const ui::Clock* clock)
        : host_(host), state_(state), session_(session), clock_(clock) {}

    framework::ScriptRun runFile(const QString& path, framework::stdforms& formSet) override;
    framework::ScriptRun runHandedOver(const QString& path, framework::stdforms& formSet,
                                 const framework::ScriptHandOver& handOver) override;
    // The procedures scripts call learn which form set runs (null: none).
    void setProcedures(SiteProcedures* procedures) { procedures_ = procedures; }
    // The command is script source; errors name it "command".
    framework::ScriptRun runCommand(const QString& command, framework::stdforms& formSet) override;

private:
    template <typename Run>
    framework::ScriptRun runOver(framework::stdforms& formSet, Run run, const framework::ScriptHandOver& handOver = {});

    script::ScriptHost& host_;
    core::AppState& state_;
    db::DataSession* session_;
    const ui::Clock* clock_;
    SiteProcedures* procedures_ = nullptr;
};

}  // namespace orlex::shell
