// Through the running program: forms open inside the workspace, a pick list opens over
// the form that asked for it and wide enough for its columns, and a form closed gives
// the keyboard back to the form it was opened over.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <cstdlib>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "depreciation/forms/deptdrate.h"
#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

class WindowPlacementTest : public shell::testing::ProgramRunFixture {};

// Several buttons in a window can share an object name, so the name alone is not enough. The one
// returned is the button found at its own centre point, which rules out hidden or covered ones;
// null means that none is in sight.
QPushButton* drawnButton(QWidget* window, const char* name) {
    for (QPushButton* b : window->findChildren<QPushButton*>(QString::fromLatin1(name)))
        if (FormDriver::widgetDrawnAt(b, b->rect().center()) == b) return b;
    return nullptr;
}

TEST_F(WindowPlacementTest, FormsOpenInsideTheWorkspaceAndCloseBackToTheirOpener) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        framework::stdforms* card = openNewest(program, workspace, 1, QStringLiteral("資產增加單管理系統"));
        ASSERT_NE(card, nullptr);
        // Kept at once, because opening the second form makes that one the active subwindow.
        QMdiSubWindow* cardWindow = workspace.activeSubWindow();
        framework::stdforms* ratios = openNewest(program, workspace, 4, QStringLiteral("部門分攤比例設定處理"));
        ASSERT_NE(ratios, nullptr);
        for (QMdiSubWindow* w : workspace.subWindowList()) {
            // Only the left and top edges are checked: a negative position would put part of the
            // window, its title bar or toolbar first, out of reach.
            EXPECT_GE(w->x(), 0) << w->windowTitle().toStdString();
            EXPECT_GE(w->y(), 0) << w->windowTitle().toStdString();
        }
        QPushButton* close = drawnButton(ratios->form1(), "closebtn");
        ASSERT_NE(close, nullptr) << "the toolbar is on the workspace";
        FormDriver::click(close);
        // Closing the second form has to hand activation back to the first one.
        EXPECT_EQ(workspace.activeSubWindow(), cardWindow);
    });
}

TEST_F(WindowPlacementTest, AFormThatPlacesItselfInTheMiddleStandsInTheMiddleOfTheWorkspace) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        ASSERT_NE(openNewest(program, workspace, 9, QStringLiteral("參數設定建立")), nullptr);
        QMdiSubWindow* frame = workspace.activeSubWindow();
        ASSERT_NE(frame, nullptr);
        // A subwindow's geometry is given in the coordinates of the workspace viewport, so both
        // centres can be compared directly. Up to 40 pixels of difference in either direction is
        // accepted.
        const QPoint offset = frame->geometry().center() - workspace.viewport()->rect().center();
        EXPECT_LE(std::abs(offset.x()), 40) << offset.x();
        EXPECT_LE(std::abs(offset.y()), 40) << offset.y();
    });
}

TEST_F(WindowPlacementTest, APickListOpensOverItsOpenerWithEveryColumnInSight) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        // One asset is stored so that the pick list has a row to show.
        ASSERT_TRUE(db::insertRows(program.session(), "asset", {"astno", "astname"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("A1"), db::Value::character("伺服器")}})
                        .ok());
        auto* form = dynamic_cast<depreciation::deptdrate*>(openNewest(program, workspace, 4, QStringLiteral("部門分攤比例設定處理")));
        ASSERT_NE(form, nullptr);
        FormDriver::click(drawnButton(form->form1(), "newbtn"));
        // F2 below goes to the field with the focus, so the asset box is clicked first.
        FormDriver::click(form->Fgetkey1->Text1);
        bool shown = false;
        // Queued before F2 is pressed, so that it runs while the list is up. The flag is set only
        // after a modal window is found, so a list that never opens fails the check at the end.
        QTimer::singleShot(0, [&] {
            QWidget* list = QApplication::activeModalWidget();
            ASSERT_NE(list, nullptr);
            shown = true;
            QMdiSubWindow* frame = workspace.activeSubWindow();
            ASSERT_NE(frame, nullptr);
            // The list is a window of its own with screen coordinates, so the opener's rectangle
            // is mapped to the screen before the two are compared.
            const QRect opener(frame->mapToGlobal(QPoint()), frame->size());
            EXPECT_TRUE(opener.contains(list->frameGeometry().center())) << "over the form that asked";
            auto* grid = list->findChild<QTableView*>();
            ASSERT_NE(grid, nullptr);
            int columns = 0;
            // The column widths must fit into the viewport together, or the list would have to be
            // scrolled sideways.
            for (int c = 0; c < grid->model()->columnCount(); ++c) columns += grid->columnWidth(c);
            EXPECT_GE(grid->viewport()->width(), columns) << "every column in sight";
            // Quits the list without a choice, which lets the key press return.
            FormDriver::click(list->findChild<QPushButton*>(QStringLiteral("Command2")));
        });
        FormDriver::press(Qt::Key_F2);
        EXPECT_TRUE(shown);
    });
}

}  // namespace
}  // namespace orlex
