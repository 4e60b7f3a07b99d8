// The status note: a text shows it, an empty text takes it away.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "platform/ui/desktop/StatusWindow.h"

namespace orlex::ui {
namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "ui_status_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TEST(StatusWindowTest, AnEmptyNoteClearsTheOneShown) {
    application();
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    StatusWindow status(&owner, 2, 2);
    status.showStatus(QStringLiteral("資料回覆中請稍後!"), StatusWait::GoOn);
    EXPECT_TRUE(status.isVisible());
    status.showStatus(QString(), StatusWait::GoOn);
    EXPECT_FALSE(status.isVisible());
    status.showStatus(QStringLiteral("  "), StatusWait::UntilKey);  // must not wait for a key either
    EXPECT_FALSE(status.isVisible());
}

}  // namespace
}  // namespace orlex::ui
