// Through the running program: the bars of the pads "基本資料" and "參考檔案" open the real
// reference windows, and a department and a classification range edited there by keys
// reach the tables.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTableView>
#include <QTimer>

#include "core/common/Init.h"
#include "framework/FormWindow.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "platform/db/TableWrites.h"
#include "reference/forms/ClassificationDialogs.h"
#include "reference/forms/asno.h"
#include "reference/forms/codetable.h"
#include "shell/CoreChangeLog.h"
#include "shell/StartupSequence.h"
#include "shell/desktop/DesktopFormServices.h"
#include "shell/desktop/FormSetWindow.h"
#include "shell/tests/ProgramRunFixture.h"
#include "shell/windows/ProgramForms.h"
#include "shell/windows/ProgramShell.h"
#include "shell/windows/ShellMainWindow.h"
#include "shell/windows/ShellMenuBar.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

// Runs the program, opens seven reference windows from its menu and checks that two edits made by
// keys reach the tables. The department and classification windows are edited, while the others
// are only identified and closed. All of this happens in the callback given to run(), so the
// stored names are copied into strings outside it and compared after run() returns.
class ReferenceMenuTest : public shell::testing::ProgramRunFixture {
protected:
    // Edit with the range window's starting range (every stored code), a new name, Save.
    static void editClassification(asno& form) {
        // Edit opens a modal range window and does not return until that window closes, so the
        // answer has to be queued beforehand. The zero-delay timer fires in the modal window's
        // event loop; placed after the click, this code would not be reached in time.
        QTimer::singleShot(0, [] {
            // The casts give null unless the active modal window really is the range window, and
            // the ASSERT then stops before anything is clicked.
            auto* shown = qobject_cast<framework::FormWindow*>(QApplication::activeModalWidget());
            auto* range = shown ? dynamic_cast<asnoqry*>(&shown->formSet()) : nullptr;
            ASSERT_NE(range, nullptr);
            FormDriver::click(range->Okbtn);
        });
        FormDriver::click(form.Cmdmenu1->editbtn);
        ASSERT_EQ(form.pCondflag(), 3);
        // The modal window had the activation, so the form is made active again before keys are
        // sent to its grid.
        FormDriver::showActive(form.form1());
        QTableView* grid = form.Xbrowse1->Grid1;
        ASSERT_TRUE(FormDriver::typeIntoCell(grid, 0, 1, QStringLiteral("機器"), Qt::Key_Return));
        FormDriver::click(form.Cmdmenu1->savebtn);
        EXPECT_EQ(form.pCondflag(), 2);
        form.Cmdmenu1->closeAction();
    }

    // The first character of the message is its kind and the rest its text, escaped because it is
    // matched as a pattern. Whether the message came is checked only at the end of the test.
    void saveExpecting(framework::cmdmenu2* toolbar, const QString& message) {
        messages.expect(message.at(0), QRegularExpression::escape(message.mid(1)), 1);
        FormDriver::click(toolbar->savebtn);
    }
};

TEST_F(ReferenceMenuTest, EachBarOpensItsRealWindowAndADepartmentIsSavedByKeys) {
    writeSettings({});
    const struct {
        int pad;
        const char* bar;
        const char* window;
    } bars[] = {
        {6, "保管人員建立系統", "keeper"}, {6, "部門資料建立系統", "dept"},   {6, "公司資料建立系統", "company"},
        {7, "資產類別建立系統", "astkind"}, {7, "資產狀況建立系統", "usecond"}, {7, "異動原因建立系統", "reason"},
        {7, "財產分類建立系統", "asno"},
    };
    // Declared outside the callback so that the values outlive the shell's session.
    QString storedName, storedClassification;
    run([&](shell::ProgramShell& shell, QMdiArea& workspace) {
        // The range window and the rename need a stored classification. This row becomes row 0 of
        // the grid, and its name changes from 一 to 機器.
        ASSERT_TRUE(db::insertRows(shell.session(), "asno", {"asfixno", "asfixname"},
                                   {{db::Value::character("A1"), db::Value::character("一")}})
                        .ok());
        for (const auto& bar : bars) {
            openBar(shell, workspace, bar.pad, QString::fromUtf8(bar.bar), [&](framework::stdforms& form) {
                EXPECT_EQ(form.formSetName(), QString::fromLatin1(bar.window));
                // The classification window is not a codetable, so it is handled first and returns
                // early; the cast below would give null for it and fail the test.
                if (auto* classifications = qobject_cast<asno*>(&form)) {
                    editClassification(*classifications);
                    return;
                }
                auto* editor = qobject_cast<codetable*>(&form);
                ASSERT_NE(editor, nullptr) << bar.window;
                // Menu column and row are folded into one number, so column 7 and row 2 compare as
                // 702. This shows that the bar started the form with its member's own pair.
                EXPECT_EQ(editor->pmenucol.toInt() * 100 + editor->pmenurow.toInt(),
                          editor->member().pair.first * 100 + editor->member().pair.second);
                if (editor->member().window == QStringLiteral("dept")) {
                    FormDriver::click(editor->Cmdmenu1->editbtn);
                    QTableView* grid = editor->Xbrowse1->Grid1;
                    FormDriver::clickCell(grid, 0, 0);
                    FormDriver::press(Qt::Key_F2, Qt::NoModifier, grid);  // nothing to pick in this column
                    ASSERT_TRUE(FormDriver::typeIntoCell(grid, 0, 0, QStringLiteral("D01"), Qt::Key_Tab));
                    ASSERT_TRUE(FormDriver::typeIntoCell(grid, 0, 1, QStringLiteral("總務部"), Qt::Key_Return));
                    saveExpecting(editor->Cmdmenu1, QStringLiteral("S存檔完畢!"));
                }
                editor->Cmdmenu1->closeAction();
            });
        }
        // The query has to run while the session exists. If no row is found the string stays
        // empty, and the comparison after the run fails.
        if (auto v = shell.session().queryValue("SELECT deptname FROM dept WHERE deptno = 'D01'"))
            storedName = QString::fromStdString(v->text()).trimmed();
        if (auto v = shell.session().queryValue("SELECT asfixname FROM asno WHERE asfixno = 'A1'"))
            storedClassification = QString::fromStdString(v->text()).trimmed();
    });
    messages.verifyAllConsumed();
    EXPECT_EQ(storedName, QStringLiteral("總務部"));
    EXPECT_EQ(storedClassification, QStringLiteral("機器"));
}

}  // namespace
}  // namespace orlex::reference
