// The slip window end to end: New, lines typed into both grids, Save in one transaction
// with its failure code, the continuation question, Delete with its repositioning, Undo
// and its log record, and a save that waits for another workstation.
#include <QTest>

#include "framework/editing/tests/EditingFixture.h"
#include "framework/editing/tests/SampleForms.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;
// The answers that messages.expect gives for the button pressed in a message box.
constexpr int kYes = 6, kNo = 7, kOk = 1, kCancel = 2;

// The form works in the fixture's own session, so the tests can look straight into its buffered
// cursors through session.cursor().
class SlipFormTest : public EditingFixture {
protected:
    void open() {
        form = std::make_unique<SampleSlipForm>(environment);
        form->start();
        // The window has to be active before focus and key presses can reach its boxes.
        FormDriver::showActive(form->form1());
    }
    // Ctrl+A makes the typed text replace the old one, and the Tab leaves the box so that its
    // input is finished before the next step.
    void typeInto(QWidget* box, const QString& value) {
        FormDriver::focus(box);
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(value);
        FormDriver::press(Qt::Key_Tab);
    }
    // New slip with two item lines and one account line, not yet saved.
    void enterSlip(const char* no) {
        // Leaves four rows to be written: one header, two item lines, one account line. The fault
        // numbers in the tests below count on this, so another line here shifts them.
        FormDriver::click(form->toolbar->newbtn);
        typeInto(form->key->Text1, QString::fromLatin1(no));
        typeInto(form->memo->Text1, QStringLiteral("新單"));
        typeCell(form->items, 0, 1, QStringLiteral("A1"));
        FormDriver::click(form->items->Scmdbtn3);  // copy: a second line
        typeCell(form->accounts, 0, 1, QStringLiteral("6101"));
    }
    // Reads the form's buffered header row, not the table. After a failed save it can still give
    // the typed memo while stored() finds nothing.
    QString current(const char* field) const {
        return QString::fromStdString(session.cursor("chkas_v")->value(field).text());
    }

    std::unique_ptr<SampleSlipForm> form;
};

TEST_F(SlipFormTest, SavedSlipHoldsHeaderAndNumberedLinesAndContinuesAsAsked) {
    open();
    enterSlip("S001");
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kYes);
    // Saves by key from inside a box, not with the Save button, so the shortcut has to find its
    // way to the toolbar.
    FormDriver::press(Qt::Key_F3, Qt::NoModifier, form->memo->Text1);
    EXPECT_EQ(stored("chkas", {"tradeno", "memo"}, "tradeno"), (std::vector<std::string>{"S001|新單"}));
    EXPECT_EQ(stored("chkaitem", {"tradeno", "line_no", "astno"}, "line_no"),
              (std::vector<std::string>{"S001|1|A1", "S001|2|A1"}));
    // Neither the slip number nor the line numbers were typed: S001 comes from the toolbar's
    // doSave, and each grid counts its own lines from 1.
    EXPECT_EQ(stored("chkaacc", {"tradeno", "no", "accno"}, "no"), (std::vector<std::string>{"S001|1|6101"}));
    // Continued after New: the form's own New started the next slip.
    EXPECT_EQ(form->pCondflag(), 1);
    // One New was clicked in enterSlip, the other was started by the save after the answer Yes.
    EXPECT_EQ(form->toolbar->news, 2);
    EXPECT_TRUE(form->toolbar->savebtn->isEnabled());
    EXPECT_FALSE(form->toolbar->closebtn->isEnabled());
    // Drops the slip just begun, which brings the form back to the one stored before it.
    FormDriver::click(form->toolbar->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(current("tradeno"), QStringLiteral("S001"));

    // Continued after Edit: the same slip stays open.
    FormDriver::click(form->toolbar->editbtn);
    typeInto(form->memo->Text1, QStringLiteral("改"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否繼續"), kYes);
    FormDriver::click(form->toolbar->savebtn);
    // State 3 is still Edit, unlike the save after New, which went on to state 1. The next input
    // therefore needs no click on Edit.
    EXPECT_EQ(form->pCondflag(), 3);
    EXPECT_EQ(stored("chkas", {"memo"}, "tradeno"), (std::vector<std::string>{"改"}));

    // Mark 113 "1": no question, back to browse.
    setMark(113, QStringLiteral("1"));
    // Typed in the Edit state left by the save before. The mark was changed with the form already
    // open, so it must be looked up at the time of the save.
    typeInto(form->memo->Text1, QStringLiteral("再改"));
    FormDriver::click(form->toolbar->savebtn);
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_TRUE(form->navigator->nextbtn->isEnabled());
    EXPECT_EQ(stored("chkas", {"memo"}, "tradeno"), (std::vector<std::string>{"再改"}));
}

TEST_F(SlipFormTest, FailingSecondLineCursorStoresNothingAnywhere) {
    // Gives the form a row to fall back on once the new slip is dropped.
    addSlip("A001", "old");
    open();
    enterSlip("S002");
    // Writes of the save: header, two item lines, then the account line.
    session.setFaultInjection({4, false});
    // The code has one digit for each cursor in the order header, item lines, account lines, and 0
    // marks the one that failed. The fourth write is the account line, so the third digit is 0:
    // 110 and then ones. The brackets are escaped because the text is a pattern.
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功!請檢查及重新輸入!\\(11011111111\\)"), kOk);
    FormDriver::click(form->toolbar->savebtn);
    // Header and item lines had been written before the fault, so their absence shows that the
    // whole transaction was rolled back.
    EXPECT_EQ(stored("chkas", {"tradeno"}, "tradeno"), (std::vector<std::string>{"A001"}));
    EXPECT_TRUE(stored("chkaitem", {"tradeno"}, "tradeno").empty());
    EXPECT_TRUE(stored("chkaacc", {"tradeno"}, "tradeno").empty());
    // Mark 64 "0": back to browse on the last row, nothing left in the buffers.
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(current("tradeno"), QStringLiteral("A001"));
    EXPECT_FALSE(session.cursor("chkaitem_v")->hasPendingChanges());
    EXPECT_TRUE(form->toolbar->newbtn->isEnabled());
    EXPECT_TRUE(form->navigator->topbtn->isEnabled());
}

TEST_F(SlipFormTest, FailedSaveKeepsTheInputForAnotherTryWhenAsked) {
    // Mark 64 "1" keeps the input after a failed save, and mark 113 "1" spares the retry its
    // question about continuing.
    setMark(64, QStringLiteral("1"));
    setMark(113, QStringLiteral("1"));
    open();
    enterSlip("S003");
    // The second write is the first item line, so the second digit of the code turns 0: 101 and
    // then ones.
    session.setFaultInjection({2, false});
    messages.expect(QLatin1Char('S'), QStringLiteral("\\(10111111111\\)"), kOk);
    FormDriver::click(form->toolbar->savebtn);
    EXPECT_TRUE(stored("chkas", {"tradeno"}, "tradeno").empty());
    EXPECT_EQ(form->pCondflag(), 1);
    EXPECT_TRUE(form->toolbar->savebtn->isEnabled());
    EXPECT_FALSE(form->navigator->topbtn->isEnabled());
    EXPECT_EQ(current("memo"), QStringLiteral("新單"));
    // Both lines are still in the buffer, which is what makes the second Save possible without
    // typing anything again.
    EXPECT_EQ(session.cursor("chkaitem_v")->count(), 2);

    // The fault has to be lifted first, or the retry could meet it again.
    session.setFaultInjection({});
    FormDriver::click(form->toolbar->savebtn);
    EXPECT_EQ(form->pCondflag(), 2);
    // Numbers 1 and 2, once each: the failed try left no lines behind that the retry would double.
    EXPECT_EQ(stored("chkaitem", {"line_no"}, "line_no"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(SlipFormTest, DeleteRemovesHeaderAndEveryLineOrNothing) {
    // The slip to be deleted stands between two others, so that the row the form goes to
    // afterwards can be told from the first one.
    for (const char* no : {"A001", "B001", "C001"}) addSlip(no, "m");
    addLine("B001", 1, "X1");
    addLine("B001", 2, "X2");
    addAccount("B001", 1, "6101");
    open();
    FormDriver::click(form->navigator->nextbtn);
    ASSERT_EQ(current("tradeno"), QStringLiteral("B001"));
    // The move from A001 to B001 has also reloaded the item view with the two lines of B001.
    ASSERT_EQ(session.cursor("chkaitem_v")->count(), 2);

    // Answered No: nothing removed, state 4, the browse buttons back.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kNo);
    FormDriver::click(form->toolbar->delbtn);
    EXPECT_EQ(messages.messages().last().request.buttons.first(), ui::MessageButton::No);
    EXPECT_EQ(form->pCondflag(), 4);
    EXPECT_TRUE(form->toolbar->editbtn->isEnabled());
    EXPECT_EQ(stored("chkaitem", {"astno"}, "astno").size(), 2u);

    // One commit failing removes nothing.
    session.setFaultInjection({3, false});
    // Two boxes follow each other here, first the question and then the failure, and they are
    // expected in that order.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kYes);
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功!請重存!"), kOk);
    FormDriver::click(form->toolbar->delbtn);
    EXPECT_EQ(stored("chkas", {"tradeno"}, "tradeno"), (std::vector<std::string>{"A001", "B001", "C001"}));
    EXPECT_EQ(stored("chkaitem", {"astno"}, "astno"), (std::vector<std::string>{"X1", "X2"}));
    EXPECT_EQ(stored("chkaacc", {"accno"}, "accno"), (std::vector<std::string>{"6101"}));
    // The form has moved on to C001 although B001 is still stored. The test must therefore go back
    // one row before it can try the delete again.
    EXPECT_EQ(current("tradeno"), QStringLiteral("C001"));

    // Deleted for good: the form stands on the row that followed, every move on.
    session.setFaultInjection({});
    // Done with the fault cleared; the delete that follows has to succeed on the same slip that
    // failed before.
    FormDriver::click(form->navigator->backbtn);
    ASSERT_EQ(current("tradeno"), QStringLiteral("B001"));
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kYes);
    FormDriver::click(form->toolbar->delbtn);
    EXPECT_EQ(stored("chkas", {"tradeno"}, "tradeno"), (std::vector<std::string>{"A001", "C001"}));
    EXPECT_TRUE(stored("chkaitem", {"astno"}, "astno").empty());
    EXPECT_TRUE(stored("chkaacc", {"accno"}, "accno").empty());
    // C001 followed B001 and takes its place. It is now the last row, yet Last stays enabled,
    // unlike after the next delete.
    EXPECT_EQ(current("tradeno"), QStringLiteral("C001"));
    EXPECT_TRUE(form->navigator->endbtn->isEnabled());

    // Deleting the last row: on the new last row, next and last off.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kYes);
    FormDriver::click(form->toolbar->delbtn);
    // Nothing follows C001, so the form falls back to the row before it.
    EXPECT_EQ(current("tradeno"), QStringLiteral("A001"));
    // A001 is now the sole row and thus the first as well, but Previous stays enabled: just the
    // two moves towards the end are switched off.
    EXPECT_TRUE(form->navigator->backbtn->isEnabled());
    EXPECT_FALSE(form->navigator->nextbtn->isEnabled());
    EXPECT_FALSE(form->navigator->endbtn->isEnabled());
}

// The view is ordered in the Big5 collation (片 before 共 before 名), which differs from
// the bytes of UTF-8; a row another workstation adds between two shown rows is reached.
TEST_F(SlipFormTest, NextAndPreviousOverChineseKeysReachEveryRowInViewOrder) {
    // Stored in another order than the view's, so that the order seen below cannot come from the
    // order of input.
    for (const char* no : {"名", "片", "共"}) addSlip(no, "m");
    open();
    ASSERT_EQ(current("tradeno"), QStringLiteral("片"));
    FormDriver::click(form->navigator->nextbtn);
    EXPECT_EQ(current("tradeno"), QStringLiteral("共"));

    db::DataSession other;
    ASSERT_TRUE(other.attachContainer(dataFolder(), "as").ok());
    // Written by a second session after the form has loaded its view. 共A sorts between 共 and 名,
    // directly after the row now shown.
    insert("chkas", {{"tradeno", text("共A")}, {"memo", text("theirs")}}, &other);

    QStringList visited;
    // A move within the rows first loaded would go from 共 straight to 名; reaching 共A takes a look
    // at the stored keys.
    for (int i = 0; i < 2; ++i) {
        FormDriver::click(form->navigator->nextbtn);
        visited << current("tradeno");
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("共A"), QStringLiteral("名")}));
    // One more Next on the last row brings the message and leaves the form where it is.
    messages.expect(QLatin1Char('W'), QStringLiteral("^已最後一筆$"), kOk);
    FormDriver::click(form->navigator->nextbtn);
    EXPECT_EQ(current("tradeno"), QStringLiteral("名"));

    visited.clear();
    // The way back passes the added row too: 共A, 共, 片.
    for (int i = 0; i < 3; ++i) {
        FormDriver::click(form->navigator->backbtn);
        visited << current("tradeno");
    }
    EXPECT_EQ(visited, (QStringList{QStringLiteral("共A"), QStringLiteral("共"), QStringLiteral("片")}));
}

TEST_F(SlipFormTest, DeleteOnAnEmptyCursorRemovesNothingAndTheFormGoesOn) {
    open();
    // The question is asked even without a row. No failure message is expected after the Yes, so
    // an empty delete does not count as a failed one.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kYes);
    FormDriver::click(form->toolbar->delbtn);
    EXPECT_EQ(form->pCondflag(), 4);
    EXPECT_TRUE(form->toolbar->newbtn->isEnabled());
    FormDriver::click(form->toolbar->newbtn);
    EXPECT_EQ(form->pCondflag(), 1);
    // The one row is the blank slip New has appended; the delete left nothing behind that would
    // add to it.
    EXPECT_EQ(session.cursor("chkas_v")->count(), 1);
}

TEST_F(SlipFormTest, UndoRevertsNewAndEditAndLogsWhenTheLogExists) {
    // Mark 104 "1" asks for the change log, but the table must exist as well, and the first half
    // of the test has none.
    setMark(104, QStringLiteral("1"));
    addSlip("A001", "first");
    addSlip("B001", "second");
    addLine("A001", 1, "X1");
    open();
    // Without the log table nothing is written.
    FormDriver::click(form->toolbar->newbtn);
    typeInto(form->key->Text1, QStringLiteral("N001"));
    FormDriver::click(form->toolbar->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    // The appended row N001 is gone and the two stored slips remain.
    EXPECT_EQ(session.cursor("chkas_v")->count(), 2);
    // The form opened on A001, but undoing a New goes to the last row and not back to where New
    // was clicked.
    EXPECT_EQ(current("tradeno"), QStringLiteral("B001"));
    EXPECT_TRUE(form->navigator->browbtn->isEnabled());
    EXPECT_FALSE(changeLog.exists());

    // Created after the form was opened, so the opening has left no record in it and the undo
    // below writes the first one.
    ASSERT_TRUE(changeLog.crtkvlog().ok());
    // Back to A001, the slip that has an item line to change.
    FormDriver::click(form->navigator->topbtn);
    FormDriver::click(form->toolbar->editbtn);
    typeInto(form->memo->Text1, QStringLiteral("changed"));
    // Changes a line besides the header, since Undo has to revert the buffers of both.
    typeCell(form->items, 0, 1, QStringLiteral("Z9"));
    FormDriver::click(form->toolbar->abortbtn);
    EXPECT_EQ(current("tradeno"), QStringLiteral("A001"));
    EXPECT_EQ(current("memo"), QStringLiteral("first"));
    EXPECT_EQ(session.cursor("chkaitem_v")->value("astno").text(), "X1");
    // Reads the log in a session of its own, which leaves the form's cursors and selected area
    // alone.
    db::DataSession reader;
    ASSERT_TRUE(reader.useFreeTable(changeLog.tablePath().toStdString(), "log"));
    db::Cursor* log = reader.cursor("log");
    ASSERT_EQ(log->count(), 1);
    log->goTop();
    EXPECT_EQ(log->value("tradeno").text(), "A001");
    // The window title serves as the name of the form in the log.
    EXPECT_EQ(log->value("sysname").text(), "盤點單");
    EXPECT_EQ(QString::fromStdString(log->value("cmdname").text()),
              core::ChangeLog::translatedAction(QStringLiteral("abortbtn"), false));
}

TEST_F(SlipFormTest, SaveWaitingForAnotherWorkstationCanBeCancelled) {
    setMark(113, QStringLiteral("1"));
    open();
    enterSlip("S004");
    db::DataSession other;
    ASSERT_TRUE(other.attachContainer(dataFolder(), "as").ok());
    // The open transaction of the second session keeps the save from starting its own.
    ASSERT_TRUE(other.begin().ok());
    // Turns real waiting on, so that the save asks whether to go on. The switch is global and is
    // turned back straight after the click; otherwise later tests would wait too.
    db::setNoWaitForTests(false);
    messages.expect(QLatin1Char('R'), QStringLiteral("是否繼續等待"), kCancel);
    // Three zeros: the transaction never began, so header, item lines and account lines all count
    // as not saved.
    messages.expect(QLatin1Char('S'), QStringLiteral("\\(00011111111\\)"), kOk);
    FormDriver::click(form->toolbar->savebtn);
    db::setNoWaitForTests(true);
    // Ends the other session's transaction before the tables are read and the session goes out of
    // scope.
    other.rollback();
    ASSERT_FALSE(messages.statusTexts().isEmpty());
    EXPECT_TRUE(messages.statusTexts().first().text.contains(QStringLiteral("等待")));
    EXPECT_TRUE(stored("chkas", {"tradeno"}, "tradeno").empty());
    EXPECT_EQ(form->pCondflag(), 2);
}

}  // namespace
}  // namespace orlex::framework::testing
