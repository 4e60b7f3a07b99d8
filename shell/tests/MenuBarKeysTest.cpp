// The menu bar from the keyboard: F10 and a lone Alt open the first menu; Alt with a
// letter and an F10 that a form takes for its own field do not.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QKeyEvent>

#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/windows/ShellMainWindow.h"

namespace orlex::shell {
namespace {

using ui::testing::FormDriver;

TEST(MenuBarKeys, F10AndALoneAltOpenTheFirstMenu) {
    ShellMainWindow window;
    QMenu* first = window.menuBar()->addMenu(QStringLiteral("基本資料"));
    first->addAction(QStringLiteral("部門"));
    window.menuBar()->addMenu(QStringLiteral("資產"))->addAction(QStringLiteral("登錄"));
    auto* box = new QLineEdit(&window);
    FormDriver::showActive(&window);
    box->setFocus();
    FormDriver::settle();
    const auto reset = [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        window.menuBar()->setActiveAction(nullptr);
        FormDriver::settle();
        box->setFocus();
        FormDriver::settle();
    };

    QTest::keyClick(box, Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), first->menuAction());
    reset();

    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(window.menuBar()->activeAction(), first->menuAction());
    reset();

    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);
    reset();

    // A letter that is an access key is taken by the shortcut map: the window sees only its
    // shortcut override, never a key press, and the Alt released after it opens nothing.
    QTest::keyPress(box, Qt::Key_Alt, Qt::AltModifier);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(box, &override);
    QTest::keyRelease(box, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr) << "an access key does not open the menu";
}

}  // namespace
}  // namespace orlex::shell
