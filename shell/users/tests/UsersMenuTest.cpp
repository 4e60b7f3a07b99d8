// Through the running program: the menu's (9, 4) opens the users form, a user added
// there logs in at the next start through the program's login and finds exactly the
// rights that were set.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/common/Init.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "shell/CoreChangeLog.h"
#include "shell/StartupSequence.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/tests/ProgramRunFixture.h"
#include "shell/users/usermark.h"
#include "shell/windows/LoginDialog.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::shell::users {
namespace {

using ui::testing::FormDriver;

class UsersMenuTest : public shell::testing::ProgramRunFixture {
protected:
    // The users form the menu bar "系統權限設定" opened.
    static usermark* openFromMenu(ProgramShell& shell, QMdiArea& workspace) {
        return ProgramRunFixture::openFromMenu<usermark>(shell, workspace, 9, QStringLiteral("系統權限設定"));
    }

    // Puts the flags of the rights row of `funno` to `flags`, one tick at a time.
    static void setFlags(usermark& form, const char* funno, const QString& flags) {
        db::Cursor* rights = form.session().cursor("useritem_v");
        int row = 0;
        for (rights->goTop(); !rights->eof() && rights->value("funno").text() != funno; rights->skip()) ++row;
        ASSERT_FALSE(rights->eof()) << funno;
        QTableView* grid = form.Xbrowse1->Grid1;
        // Entering the grid goes to its first row and scrolls there, under the mouse: the
        // first click on the row's code enters the grid, the second puts it on the row.
        FormDriver::clickCell(grid, row, 0);
        FormDriver::clickCell(grid, row, 0);
        ASSERT_EQ(grid->currentIndex().row(), row);
        // "可用" last: clearing it would clear the rest.
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
            if (rights->value("ok" + std::to_string(n)).logicalValue() == (flags.at(n) == QLatin1Char('1'))) continue;
            FormDriver::clickCellTick(grid, row, RightsGrid::kFirstFlagColumn + n);
        }
    }
};

TEST_F(UsersMenuTest, UserAddedFromTheMenuLogsInWithExactlyItsRights) {
    writeSettings({});
    run([&](ProgramShell& shell, QMdiArea& workspace) {
        usermark* form = openFromMenu(shell, workspace);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("系統權限設定"));
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::focus(form->Fgetkey1->Text1);
        FormDriver::type(QStringLiteral("CLERK"));
        FormDriver::focus(form->Password1);
        FormDriver::type(QStringLiteral("pw1234"));
        setFlags(*form, "09-04", QStringLiteral("1000000000"));
        setFlags(*form, "09-02", QStringLiteral("0111111111"));
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), 7);
        FormDriver::click(form->Cmdmenu1->savebtn);
        EXPECT_EQ(form->pCondflag(), 2);
        FormDriver::click(form->Cmdmenu1->closebtn);
    });
    messages.verifyAllConsumed();

    writeSettings({{40, QStringLiteral("1")}});
    bool loggedIn = false;
    run(
        [&](ProgramShell& shell, QMdiArea& workspace) {
            EXPECT_EQ(state._xnowuser, QStringLiteral("CLERK     "));
            shell.menu()->refreshPad(9);
            EXPECT_FALSE(shell.menu()->action(QStringLiteral("片語資料建立"))->isEnabled());
            usermark* form = openFromMenu(shell, workspace);
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->pUserright, QStringLiteral("1000000000"));
            // Hosted in the workspace, the form applies the rights as it is shown; a refused
            // button takes neither a click nor its access key.
            const struct {
                framework::GatedButton* button;
                QChar key;
            } refusedButtons[] = {{form->Cmdmenu1->newbtn, QLatin1Char('A')},
                                  {form->Cmdmenu1->editbtn, QLatin1Char('E')},
                                  {form->Cmdmenu1->delbtn, QLatin1Char('D')},
                                  {form->Cmdmenu1->prnbtn, QLatin1Char('P')}};
            const auto userCount = [&] {
                const auto n = shell.session().queryValue("SELECT count(*) FROM usermark");
                return n ? n->number().toLongLong() : -1;
            };
            const long long usersBefore = userCount();
            for (const auto& refused : refusedButtons) {
                SCOPED_TRACE(refused.button->objectName().toStdString());
                EXPECT_TRUE(refused.button->isHidden());
                EXPECT_FALSE(refused.button->isEnabled());
                EXPECT_FALSE(FormDriver::click(refused.button));
                FormDriver::accessKey(form->form1(), refused.key);
                refused.button->click();  // as a script would
                EXPECT_EQ(form->pCondflag(), 2);
            }
            EXPECT_EQ(userCount(), usersBefore) << "nothing deleted";
            EXPECT_FALSE(form->Cmdmenu1->closebtn->isHidden());
            FormDriver::click(form->Cmdmenu1->closebtn);
        },
        [&](LoginDialog& dialog) {
            FormDriver::showActive(&dialog);
            FormDriver::type(QStringLiteral(" CLERK "), dialog.userIdBox());
            FormDriver::type(QStringLiteral("pw1234"), dialog.passwordBox());
            FormDriver::click(dialog.enterButton());
            loggedIn = dialog.loggedIn();
            return loggedIn;
        });
    EXPECT_TRUE(loggedIn);
}

}  // namespace
}  // namespace orlex::shell::users
