// Every object of one run of the program, wired the way `orlex` runs: the state, messages,
// Init, change log, shell, re-index runner, desktop form services and the start-up
// sequence. The desktop entry builds it over the real dialogs and event loop; headless
// tests build the same wiring over scripted services.
#pragma once

#include <QString>
#include <memory>

#include "core/common/AppState.h"
#include "platform/db/Cursor.h"
#include "platform/ui/UiServices.h"
#include "shell/StartupSequence.h"

namespace orlex::core {
class Init;
class Messages;
class TempFiles;
}  // namespace orlex::core
namespace orlex::data {
class ScriptCommandRunner;
}  // namespace orlex::data

namespace orlex::shell {

class ConsoleWindowRunner;
class CoreChangeLog;
class DesktopFormServices;
class FormRegistry;
class ProgramShell;
class ReindexStructureUpdateRunner;
class RunLoop;
class ShellMainWindow;

class ProgramWiring {
public:
    // `services` must hold messages, status, clock and host; `window` and `loop` outlive the
    // wiring. `dist` is the installed folder of shipped files (seed/, smp/).
    ProgramWiring(const QString& workdir, const ui::UiServices& services, ShellMainWindow& window, RunLoop& loop,
                  const QString& dist);
    ~ProgramWiring();
    ProgramWiring(const ProgramWiring&) = delete;
    ProgramWiring& operator=(const ProgramWiring&) = delete;

    // The start-up sequence to its end.
    StartupSequence::Ending run();

    core::AppState& state() { return state_; }
    ProgramShell& shell() { return *shell_; }
    ReindexStructureUpdateRunner& reindex() { return *reindex_; }
    FormRegistry& forms() { return *forms_; }
    DesktopFormServices& desktop() { return *desktop_; }
    CoreChangeLog& changeLog() { return *changeLog_; }

private:
    core::AppState state_;
    ui::UiServices services_;
    std::unique_ptr<core::Messages> messages_;
    std::unique_ptr<core::TempFiles> temp_;
    std::unique_ptr<ConsoleWindowRunner> console_;
    std::unique_ptr<CoreChangeLog> changeLog_;
    std::unique_ptr<core::Init> init_;
    std::unique_ptr<FormRegistry> forms_;
    std::unique_ptr<ReindexStructureUpdateRunner> reindex_;
    std::unique_ptr<ProgramShell> shell_;
    std::unique_ptr<DesktopFormServices> desktop_;
    std::unique_ptr<data::ScriptCommandRunner> maintenanceCommands_;
    std::unique_ptr<StartupSequence> sequence_;
    db::Cursor::UnknownTagHandler previousUnknownTag_;
};

}  // namespace orlex::shell
