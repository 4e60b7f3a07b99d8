// A command of a form's right-click menu calls the common procedures as a site script
// does: the name look-ups over the form's tables, the number and text helpers, a
// control's property on the focused form, the key it queues and the pick-window start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMenu>
#include <QMdiSubWindow>
#include <QTest>

#include "platform/db/TableWrites.h"
#include "shell/tests/ProgramRunFixture.h"

namespace orlex {
namespace {

using ui::testing::FormDriver;

// The nine results are joined with bars into one string, so a look-up that finds nothing shows as
// an empty place between two bars. The doubled backslashes leave the escapes for the script to
// read, which makes them a real line break inside the memo text.
const char* const kCommand =
    "thisformset.pfuture1 = ["
    "  getname('D01', 'dept', 'deptno', 'deptname'),"
    "  getname('D07', 'dept', 'deptno', 'deptname'),"
    "  getfldname('D02', 'dept', 'deptno', \"rtrim(deptno) || '-' || deptname\"),"
    "  getname2t('A1', 'asset', 'astno', 'deptno', 'dept', 'deptno', 'deptname'),"
    "  getbfldname('D02', 'dept', 'deptno', 'deptname'),"
    "  getcomma(1234567.5, 10, 2),"
    "  getmemotrim(' 台北 \\r\\n 中正 '),"
    "  isSenabled('Cmdmenu1.newbtn.Enabled'),"
    "  isSenabled('Cmdmenu1.nosuchbtn.Enabled')"
    "].join('|');"
    "Showinit('K01', 40, 30);"
    "appendkey(13, 2);"
    "appendkey(13, 3);";

class KeyRecorder final : public QObject {
public:
    QList<int> keys;
    // Returning false lets each event go on to the focused widget; the recorder only listens.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

class SiteProceduresTest : public shell::testing::ProgramRunFixture {};

TEST_F(SiteProceduresTest, ARightClickCommandCallsTheCommonProcedures) {
    writeSettings({{31, QStringLiteral("2")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        const auto text = [](const char* t) { return db::Value::character(t); };
        // D02 is entered twice on purpose: getfldname answers with the first row alone,
        // getbfldname with both names joined by a comma.
        ASSERT_TRUE(db::insertRows(program.session(), "dept", {"deptno", "deptname"},
                                   std::vector<std::vector<db::Value>>{{text("D01"), text("財務部")},
                                                                       {text("D02"), text("總務部")},
                                                                       {text("D02"), text("總務二課")}})
                        .ok());
        // Gives getname2t its two steps: asset A1 leads to department D01, and D01 to its name.
        ASSERT_TRUE(db::insertRows(program.session(), "asset", {"astno", "deptno"},
                                   std::vector<std::vector<db::Value>>{{text("A1"), text("D01")}})
                        .ok());
        framework::stdforms* card = openNewest(program, workspace, 1, QStringLiteral("資產增加單管理系統"));
        ASSERT_NE(card, nullptr);
        framework::stdforms& form = *card;
        // The look-ups work on the form's own session, so dept must be open there and not just
        // filled through the program's session.
        if (!form.session().isOpen("dept")) {
            ASSERT_TRUE(form.session().use("dept"));
        }
        // The text before the @ is the menu caption, which is how the command is found below; the
        // rest is the script.
        form.pshortcut1 = QStringLiteral("腳本@") + QString::fromUtf8(kCommand);
        // Fetched before the menu opens, since the queued key is expected at the widget that has
        // the focus now.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        KeyRecorder recorder;
        focused->installEventFilter(&recorder);
        chooseFromRightClickMenu(form, QStringLiteral("腳本"));
        focused->removeEventFilter(&recorder);

        // The second place is empty because no department D07 exists, and the last is false
        // because the toolbar has no button of that name.
        EXPECT_EQ(form.pfuture1.toString(),
                  QStringLiteral("財務部||D02-總務部|財務部|總務部,總務二課|1,234,567.50|台北中正|true|false"));
        EXPECT_EQ(form.pKeyvalue, QStringLiteral("K01"));
        // The position to check belongs to the MDI frame, so the loop climbs from form1 through
        // its parents until it meets one.
        QWidget* frame = form.form1();
        while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
        ASSERT_NE(frame, nullptr);
        // Showinit takes the top before the left: its 40 and 30 arrive as y = 40 and x = 30.
        EXPECT_EQ(frame->pos(), QPoint(30, 40));
        // Two appendkey calls were made and one key arrives, so the call that queues nothing is
        // checked as well.
        EXPECT_EQ(recorder.keys, QList<int>{Qt::Key_Down}) << "only Enter while editing queues the Down key";
        EXPECT_TRUE(messages.messages().isEmpty()) << "nothing said";
    });
    messages.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex
