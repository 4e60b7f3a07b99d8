// The desktop entry: the application, the real dialogs and event loop, and the wiring.
#include "shell/windows/RunProgram.h"

#include <QApplication>
#include <QDir>

#include "platform/ui/QtTranslations.h"
#include "platform/ui/SystemClock.h"
#include "platform/ui/SystemHostIdentity.h"
#include "platform/ui/desktop/BeepSoundService.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"
#include "shell/windows/ProgramWiring.h"
#include "shell/windows/RunLoop.h"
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
    // Qt's own texts in Chinese from the start; the settings may switch them to English.
    ui::QtTranslations::apply(false);
    ShellMainWindow window;
    ui::DialogMessageService dialogs(&window);
    ui::StatusWindow status(&window);
    ui::SystemClock clock;
    ui::SystemHostIdentity host;
    ui::BeepSoundService sound;
    const ui::UiServices services{&dialogs, &status, &clock, &host, &sound, nullptr};

    QtRunLoop loop;
    ProgramWiring program(workdirFrom(QCoreApplication::arguments()), services, window, loop, distFolder());
    program.run();
    return 0;
}

}  // namespace orlex::shell
