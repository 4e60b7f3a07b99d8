// A message box opens over the modal window that is up, so the window manager keeps that
// window above the main window while the box shows; with none up it opens over the main
// window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "platform/ui/desktop/DialogMessageService.h"

namespace orlex::ui {
namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "ui_desktop_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct SeenBox {
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    int width = 0;
};

// Asks one OK box and records, while it shows, whose child it is.
SeenBox askOnce(DialogMessageService& service) {
    SeenBox seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll.stop();
        seen.parent = box->parentWidget();
        seen.transientParent = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        seen.width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    MessageRequest request;
    request.kind = QLatin1Char('S');
    request.title = QStringLiteral("訊息視窗");
    request.text = QStringLiteral("完成");
    request.buttons = {MessageButton::Ok};
    request.escapeAnswer = int(MessageButton::Ok);
    EXPECT_EQ(service.ask(request), int(MessageButton::Ok));
    return seen;
}

TEST(DialogMessageService, BoxOpensOverTheModalWindowThatIsUp) {
    application();
    QWidget main;
    main.show();
    DialogMessageService service(&main);

    const SeenBox overMain = askOnce(service);
    EXPECT_EQ(overMain.parent, &main);

    QWidget hub;
    hub.setWindowFlags(Qt::Dialog);
    hub.setWindowModality(Qt::ApplicationModal);
    hub.show();
    QWidget importWindow;
    importWindow.setWindowFlags(Qt::Dialog);
    importWindow.setWindowModality(Qt::ApplicationModal);
    importWindow.show();
    const SeenBox overImport = askOnce(service);
    EXPECT_EQ(overImport.parent, &importWindow);
    EXPECT_EQ(overImport.transientParent, importWindow.windowHandle());

    importWindow.hide();
    EXPECT_EQ(askOnce(service).parent, &hub);
    hub.hide();
    EXPECT_EQ(askOnce(service).parent, &main);
}

// A two-character text still gives a box wide enough for its whole title.
TEST(DialogMessageService, AShortTextKeepsTheTitleWhole) {
    application();
    QWidget main;
    main.show();
    DialogMessageService service(&main);
    const SeenBox seen = askOnce(service);
    EXPECT_GE(seen.width, QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("訊息視窗")) + 160);
}

}  // namespace
}  // namespace orlex::ui
