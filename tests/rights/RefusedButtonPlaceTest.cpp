// A button hidden by the user's rights keeps its place on the toolbar: the buttons after
// it stand where they stand for every user, so a click where the refused one is drawn
// for others reaches nothing.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <QPointer>

#include "core/common/RightsGuard.h"
#include "framework/editing/cmdmenu.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

class RefusedButtonPlaceTest : public shell::testing::ProgramRunFixture {};

TEST_F(RefusedButtonPlaceTest, AClickWhereARefusedButtonStandsForOthersDoesNothing) {
    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        state.marks.setMark(QString(), 40, QStringLiteral("1"));
        const QString caption = QStringLiteral("資產增加單管理系統");
        QPoint editAt, closeAt;
        // The granted pass has to come first: it records where the edit and close buttons stand,
        // and the refused pass measures against those points.
        for (bool granted : {true, false}) {
            SCOPED_TRACE(granted ? "granted" : "refused edit");
            // The fourth character is the edit right, so the string with a 0 there refuses that
            // one button. It is set before the form opens, because the form takes its rights while
            // opening.
            state._xur.setCell(1, 1, granted ? core::RightsGuard::kAllRights : QStringLiteral("1110111111"));
            framework::stdforms* form = openNewest(program, workspace, 1, caption);
            ASSERT_NE(form, nullptr);
            auto* toolbar = form->form1()->findChild<framework::cmdmenu*>(QStringLiteral("Cmdmenu1"));
            ASSERT_NE(toolbar, nullptr);
            // A QPointer turns null if closing deletes the window, so the checks below hold
            // whether the frame is deleted or only hidden.
            const QPointer<QMdiSubWindow> frame = workspace.activeSubWindow();
            // Taken relative to form1, so that points from two separately opened forms compare
            // wherever their windows lie.
            const auto centreOf = [&](QWidget* button) { return button->mapTo(form->form1(), button->rect().center()); };
            if (granted) {
                editAt = centreOf(toolbar->editbtn);
                closeAt = centreOf(toolbar->closebtn);
                FormDriver::click(toolbar->closebtn);
                FormDriver::settle();
                ASSERT_TRUE(!frame || !frame->isVisible()) << "離開 closes the card";
                continue;
            }
            EXPECT_TRUE(toolbar->editbtn->isHidden());
            EXPECT_EQ(centreOf(toolbar->closebtn), closeAt) << "離開 stays where it is for others";
            // Had the toolbar closed the gap, the close button would lie under this point and the
            // click would shut the card.
            EXPECT_NE(FormDriver::widgetDrawnAt(form->form1(), editAt), toolbar->closebtn);
            FormDriver::clickAt(form->form1(), editAt);
            FormDriver::settle();
            ASSERT_TRUE(frame && frame->isVisible()) << "the card stays open";
            // 2 is the state the form opens in; a working edit button would have changed it.
            EXPECT_EQ(form->pCondflag(), 2);
            FormDriver::click(toolbar->closebtn);
        }
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex
