// Program entry: opens the main window on the working folder with its message services.
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>

#include "core/common/AppState.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orlex::core::AppState state;
    state.workdir = QDir::currentPath();
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--workdir"));
    if (at >= 0 && at + 1 < args.size()) state.workdir = QDir(args[at + 1]).absolutePath();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("固定資產管理系統"));
    window.setCentralWidget(new QMdiArea(&window));
    orlex::ui::DialogMessageService messages(&window);
    orlex::ui::StatusWindow status(&window);
    window.showMaximized();
    return app.exec();
}
