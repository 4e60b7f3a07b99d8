// Wiring of the desktop services, the start-up and the shell windows.
#include "shell/windows/RunProgram.h"

#include <QApplication>
#include <QDir>

#include "core/common/AppState.h"
#include "core/common/Init.h"
#include "core/common/Messages.h"
#include "core/common/TempFiles.h"
#include "data/reindex/script/ScriptCommandRunner.h"
#include "platform/ui/SystemClock.h"
#include "platform/ui/SystemHostIdentity.h"
#include "platform/ui/desktop/BeepSoundService.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"
#include "shell/CoreChangeLog.h"
#include "shell/StartupSequence.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/windows/ConsoleWindowRunner.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ReindexStructureUpdateRunner.h"
#include "shell/windows/ShellMainWindow.h"

namespace orlex::shell {
namespace {

QString workdirFrom(const QStringList& args) {
    const qsizetype at = args.indexOf(QStringLiteral("--workdir"));
    if (at >= 0 && at + 1 < args.size()) return QDir(args[at + 1]).absolutePath();
    return QDir::currentPath();
}

// The installed "dist" folder beside the program, else the source tree's.
QString distFolder() {
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dist"));
    if (QDir(installed).exists()) return installed;
    return QStringLiteral(ORLEX_SOURCE_DIST_DIR);
}

}  // namespace

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    core::AppState state;
    state.workdir = workdirFrom(QCoreApplication::arguments());

    ShellMainWindow window;
    ui::DialogMessageService dialogs(&window);
    ui::StatusWindow status(&window);
    ui::SystemClock clock;
    ui::SystemHostIdentity host;
    ui::BeepSoundService sound;
    const ui::UiServices services{&dialogs, &status, &clock, &host, &sound, nullptr};
    core::Messages messages(state, services);
    core::TempFiles temp(state);

    ProgramShell* shellPointer = nullptr;
    ConsoleWindowRunner console(messages, services);
    CoreChangeLog changeLog(state, messages, services);
    core::StartupFacilities facilities;
    facilities.console = &console;
    facilities.prepareChangeLog = [&changeLog](core::AppState&) { changeLog.log().prepare(); };
    facilities.closeDatabases = [&shellPointer](bool) {
        if (shellPointer) shellPointer->closeDatabases();
    };
    core::Init init(state, messages, clock, temp, facilities);

    QtRunLoop loop;
    FormRegistry forms;
    const QString dist = distFolder();
    ReindexStructureUpdateRunner::Parts reindexParts;
    reindexParts.state = &state;
    reindexParts.services = services;
    reindexParts.seedFolder = QDir(dist).filePath(QStringLiteral("seed"));
    ReindexStructureUpdateRunner structureUpdate(reindexParts);
    ProgramShell::Parts parts;
    parts.state = &state;
    parts.messages = &messages;
    parts.services = services;
    parts.window = &window;
    parts.loop = &loop;
    parts.forms = &forms;
    parts.structureUpdate = &structureUpdate;
    parts.changeLog = &changeLog;
    parts.seedFolder = QDir(dist).filePath(QStringLiteral("seed"));
    ProgramShell shell(parts);
    shellPointer = &shell;
    // The re-index form needs the containers to itself while it works.
    structureUpdate.attachShellData(
        shell.session(), [&shell] { shell.closeDatabases(); }, [&shell] { shell.prepareData(nullptr); });

    DesktopFormServices::Parts desktopParts;
    desktopParts.state = &state;
    desktopParts.messages = &messages;
    desktopParts.tempFiles = &temp;
    desktopParts.services = services;
    desktopParts.session = &shell.session();
    desktopParts.workspace = &window.workspace();
    desktopParts.parent = &window;
    desktopParts.changeLog = &changeLog.log();
    desktopParts.openPrivateSession = [&shell] { return shell.openSession(); };
    DesktopFormServices desktop(std::move(desktopParts));
    desktop.installLockWaitHook();
    forms.setServices(&desktop.environment(), &desktop);
    registerProgramForms(forms, desktop);
    // Maintenance commands typed in the re-index form run as statements of the program's script host.
    data::ScriptCommandRunner maintenanceCommands(desktop.scripts());
    structureUpdate.setCommandRunner(&maintenanceCommands);

    StartupSequence sequence(state, init, messages, clock, shell, structureUpdate, &changeLog, dist);
    sequence.run();
    return 0;
}

}  // namespace orlex::shell
