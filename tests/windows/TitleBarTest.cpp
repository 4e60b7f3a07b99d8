// Through the running program: the title bars of the windows and where they open. A form
// has no close box (it closes through its own buttons) and opens in the middle of the
// workspace unless it places itself; the login window stands in the middle of the screen.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QScreen>
#include <cstdlib>

#include "shell/tests/ProgramRunFixture.h"
#include "shell/windows/LoginDialog.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

class TitleBarTest : public shell::testing::ProgramRunFixture {};

void expectCentredIn(const QRect& frame, const QRect& area, const std::string& what) {
    const QPoint offset = frame.center() - area.center();
    EXPECT_LE(std::abs(offset.x()), 40) << what << " " << offset.x();
    EXPECT_LE(std::abs(offset.y()), 40) << what << " " << offset.y();
}

TEST_F(TitleBarTest, FormsOpenWithoutACloseBoxInTheMiddleOfTheWorkspace) {
    struct Bar {
        int pad;
        const char* caption;
    };
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        for (const Bar& bar : {Bar{6, "保管人員建立系統"}, Bar{7, "資產類別建立系統"}, Bar{5, "會計科目建立系統"},
                               Bar{4, "資產提列折舊管理系統"}, Bar{1, "資產增加單管理系統"}}) {
            SCOPED_TRACE(bar.caption);
            framework::stdforms* form = openNewest(program, workspace, bar.pad, QString::fromUtf8(bar.caption));
            ASSERT_NE(form, nullptr);
            QMdiSubWindow* frame = workspace.activeSubWindow();
            ASSERT_NE(frame, nullptr);
            EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
            EXPECT_TRUE(frame->windowFlags() & Qt::WindowTitleHint);
            if (frame->width() < workspace.viewport()->width() && frame->height() < workspace.viewport()->height())
                expectCentredIn(frame->geometry(), workspace.viewport()->rect(), bar.caption);
            // The frame's own close, as its title bar or system menu would ask, leaves it open.
            frame->close();
            FormDriver::settle();
            ASSERT_TRUE(workspace.subWindowList().contains(frame));
            form->release();
            FormDriver::settle();
        }
    });
}

TEST_F(TitleBarTest, TheLoginWindowStandsInTheMiddleOfTheScreen) {
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 200, 120);  // not yet laid out at login
    mainWindow.show();
    db::DataSession session;
    shell::LoginDialog dialog(state, msg, session, clock, host, &mainWindow);
    FormDriver::showActive(&dialog);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint);
    expectCentredIn(dialog.frameGeometry(), dialog.screen()->availableGeometry(), "login");
}

}  // namespace
}  // namespace orlex
