// The card window: the enable table of the toolbar per state, its switches and rights,
// the unforced one-table save that another workstation's change refuses, and the
// navigator's ends, messages and browse protocol.
#include "framework/PickListForm.h"
#include "framework/editing/tests/EditingFixture.h"
#include "framework/editing/tests/SampleForms.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;
// The answers given to expected message boxes.
constexpr int kOk = 1, kYes = 6, kNo = 7;

// The form edits the table card in the fixture's session, so cards added after open() can be
// reached by the navigator as well.
class CardFormTest : public EditingFixture {
protected:
    void addCard(const char* no, const char* remark) { insert("card", {{"cardno", text(no)}, {"remark", text(remark)}}); }
    void open() {
        form = std::make_unique<SampleCardForm>(environment);
        form->start();
        FormDriver::showActive(form->form1());
    }
    void typeInto(QWidget* box, const QString& value) {
        FormDriver::focus(box);
        FormDriver::press(Qt::Key_A, Qt::ControlModifier);
        FormDriver::type(value);
        FormDriver::press(Qt::Key_Tab);
    }
    // New Search Edit Delete Close Save Undo Print Adjust, then the four moves and browse.
    QString buttons() const {
        // Gives nine digits, a space and five digits, so left(9) is the toolbar and mid(10) the
        // navigator. While a card is edited the text is "000001100 00000": Save and Undo on, all
        // else off.
        QString out;
        cmdmenu* t = form->toolbar;
        for (QPushButton* b : std::initializer_list<QPushButton*>{t->newbtn, t->seabtn, t->editbtn, t->delbtn, t->closebtn,
                                                                  t->savebtn, t->abortbtn, t->prnbtn, t->showbtn})
            out += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        out += QLatin1Char(' ');
        fpointer* n = form->navigator;
        for (QPushButton* b : {n->topbtn, n->backbtn, n->nextbtn, n->endbtn, n->browbtn})
            out += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return out;
    }
    // Takes the key from the row the cursor stands on, not from the text of the key box.
    QString current() const { return QString::fromStdString(session.cursor("card")->value("cardno").text()); }

    std::unique_ptr<SampleCardForm> form;
};

TEST_F(CardFormTest, ButtonsFollowTheEnableTable) {
    // Saves without the question about continuing, so the save step ends in state 2 without a
    // message to expect.
    setMark(113, QStringLiteral("1"));
    // Two cards, so that one is left to stand on after the delete step.
    addCard("C001", "a");
    addCard("C002", "b");
    open();
    // One action with the state and button text expected after it. The steps share one form and
    // each starts where the one before ended, so a step put in or moved changes what the later
    // ones must expect.
    struct Step {
        const char* what;
        std::function<void()> act;
        int state;
        const char* buttons;
    };
    const std::vector<Step> steps = {
        {"created", [] {}, 2, "111110011 11111"},
        {"new", [&] { FormDriver::click(form->toolbar->newbtn); }, 1, "000001100 00000"},
        {"undo", [&] { FormDriver::click(form->toolbar->abortbtn); }, 2, "111110011 11111"},
        {"edit", [&] { FormDriver::click(form->toolbar->editbtn); }, 3, "000001100 00000"},
        {"save", [&] { FormDriver::press(Qt::Key_F3, Qt::NoModifier, form->remark->Text1); }, 2, "111110011 11111"},
        {"search", [&] { FormDriver::click(form->toolbar->seabtn); }, 2, "111110011 11111"},
        {"delete, no", [&] {
             // The answer is registered inside the action, just before the click that needs it.
             // Even a No ends in state 4, and the next step shows that Edit works from there.
             messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kNo);
             FormDriver::click(form->toolbar->delbtn);
         }, 4, "111110011 11111"},
        {"edit after delete", [&] { FormDriver::click(form->toolbar->editbtn); }, 3, "000001100 00000"},
        {"failed save, input kept", [&] {
             setMark(64, QStringLiteral("1"));
             // The fault stays set when this step ends, so the next one fails as well and then
             // clears it.
             session.setFaultInjection({0, true});
             messages.expect(QLatin1Char('S'), QStringLiteral("^存檔不成功!請檢查及重新輸入!"), kOk);
             FormDriver::click(form->toolbar->savebtn);
         }, 3, "000001100 00000"},
        {"failed save, input dropped", [&] {
             // The same failure with mark 64 turned to "0": the input is given up and the state
             // goes from 3 to 2, where the step before stayed in 3.
             setMark(64, QStringLiteral("0"));
             messages.expect(QLatin1Char('S'), QStringLiteral("^存檔不成功!請檢查及重新輸入!"), kOk);
             FormDriver::click(form->toolbar->savebtn);
             session.setFaultInjection({});
         }, 2, "111110011 11111"},
        {"delete the last row, yes", [&] {
             // The dropped input left the form on the last row, C002. Its delete leaves C001 as
             // the new last row, hence 11001: Next and Last off, First, Previous and browse on.
             messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除"), kYes);
             FormDriver::click(form->toolbar->delbtn);
         }, 4, "111110011 11001"},
        {"search leaves the navigator", [&] { FormDriver::click(form->toolbar->seabtn); }, 2, "111110011 11001"},
        {"print leaves the navigator", [&] { FormDriver::click(form->toolbar->prnbtn); }, 2, "111110011 11001"},
        {"new", [&] { FormDriver::click(form->toolbar->newbtn); }, 1, "000001100 00000"},
        {"undo enables every move", [&] { FormDriver::press(Qt::Key_F4, Qt::NoModifier, form->remark->Text1); }, 2,
         "111110011 11111"},
    };
    for (const Step& step : steps) {
        // Names the step in a failure message, since all steps share the same two checks.
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(form->pCondflag(), step.state);
        EXPECT_EQ(buttons(), QString::fromLatin1(step.buttons));
    }

    // The switches: "ALL" leaves Save and Undo off, "P0" takes Print and Adjust together,
    // a navigator code that enables also enables browse.
    cmdmenu* t = form->toolbar;
    t->onoffcmd({QStringLiteral("ALL")});
    EXPECT_EQ(buttons().left(9), QStringLiteral("111110011"));
    // Compared with the text before, Print and Adjust go from 1 to 0 and Undo from 0 to 1, while
    // Save stays 0.
    t->onoffcmd({QStringLiteral("P0"), QStringLiteral("6"), QStringLiteral("X0")});
    EXPECT_EQ(buttons().left(9), QStringLiteral("111110100"));
    // Switches all four moves off, so that a 1 in the last check must come from the call with T1.
    t->onoffpor({QStringLiteral("T0"), QStringLiteral("B0"), QStringLiteral("N0"), QStringLiteral("E0")});
    // Disabled by hand so that its return can be seen. T1 then enables First and browse with it,
    // while the three codes ending in 0 leave browse on: 10001.
    form->navigator->browbtn->setEnabled(false);
    t->onoffpor({QStringLiteral("T1"), QStringLiteral("B0"), QStringLiteral("N0"), QStringLiteral("E0")});
    EXPECT_EQ(buttons().mid(10), QStringLiteral("10001"));
}

TEST_F(CardFormTest, RightsAndMarksHideButtonsForGood) {
    setMark(40, QStringLiteral("1"));
    setMark(111, QStringLiteral("1"));
    setMark(29, QStringLiteral("!"));
    open();
    // The rights are set on the open form and take effect with activate().
    form->pUserright = QStringLiteral("1101111111");
    form->activate();
    // isHidden() tells whether the button itself was hidden, whereas isVisible() would also depend
    // on the window around it.
    EXPECT_TRUE(form->toolbar->seabtn->isHidden());
    EXPECT_TRUE(form->toolbar->showbtn->isHidden());
    EXPECT_TRUE(form->navigator->browbtn->isHidden());
    EXPECT_FALSE(form->toolbar->newbtn->isHidden());
    // Enabling is not showing: codes that switch Search and Print on must not bring back buttons
    // that rights or marks have hidden.
    form->toolbar->onoffcmd({QStringLiteral("S1"), QStringLiteral("P1")});
    EXPECT_TRUE(form->toolbar->seabtn->isHidden());
    EXPECT_TRUE(form->toolbar->showbtn->isHidden());
    EXPECT_EQ(form->toolbar->newbtn->text(), QStringLiteral("新增&A"));
}

// Close writes its change-log record with the document key shown, then releases.
TEST_F(CardFormTest, CloseWritesItsLogRecord) {
    addCard("C001", "a");
    setMark(104, QStringLiteral("1"));
    // The log exists before the form opens, so the opening writes the first record and Close the
    // second, which is index 1.
    ASSERT_TRUE(changeLog.crtkvlog().ok());
    open();
    FormDriver::click(form->toolbar->closebtn);
    EXPECT_TRUE(form->releasing());
    // After the entry record of the opening.
    EXPECT_EQ(changeLogRows().value(1), (QStringLiteral("卡片資料|C001|") +
                                           core::ChangeLog::translatedAction(QStringLiteral("closebtn"), false)));
}

TEST_F(CardFormTest, OneTableSaveRefusedByAnotherWorkstationsChange) {
    addCard("C001", "a");
    addCard("C002", "b");
    addCard("C003", "c");
    open();
    // Goes to the middle card, so that the row shown after the refusal can be told from both the
    // old row and the first.
    FormDriver::click(form->navigator->nextbtn);
    FormDriver::click(form->toolbar->editbtn);
    // The new text waits in the form's row buffer while the other session changes the same field
    // below.
    typeInto(form->remark->Text1, QStringLiteral("mine"));

    db::DataSession other;
    ASSERT_TRUE(other.attachContainer(dataFolder(), "as").ok());
    db::Cursor* theirs = other.use("card");
    // Asserted, because without a match the replace below would not be aimed at C002.
    ASSERT_TRUE(theirs->locate([](const db::Cursor& c) { return c.value("cardno").text() == "C002"; }));
    ASSERT_TRUE(theirs->replace("remark", text("theirs")).ok());

    // There is one cursor to save, so the refusal shows as 0 in the first digit.
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功!請檢查及重新輸入!\\(01111111111\\)"), kOk);
    FormDriver::click(form->toolbar->savebtn);
    // The other workstation's text stands; "mine" was not written over it.
    EXPECT_EQ(stored("card", {"remark"}, "cardno"), (std::vector<std::string>{"a", "theirs", "c"}));
    EXPECT_EQ(form->pCondflag(), 2);
    // The refusal drops the input and goes to the last row, not back to C002.
    EXPECT_EQ(current(), QStringLiteral("C003"));
    // All four moves are enabled although C003 is the last row. The end of the table shows on the
    // buttons once a move runs into it.
    EXPECT_EQ(buttons(), QStringLiteral("111110011 11111"));
}

TEST_F(CardFormTest, NavigatorEndsAndMessages) {
    // Opened on an empty table; the cards follow further down.
    open();
    // Empty: First and Last through the message call, Previous without and Next with a bell.
    messages.expect(QLatin1Char('S'), QStringLiteral("^檔內無任何資料$"), kOk);
    FormDriver::click(form->navigator->topbtn);
    messages.expect(QLatin1Char('S'), QStringLiteral("^檔內無任何資料$"), kOk);
    FormDriver::click(form->navigator->endbtn);
    messages.expect(QLatin1Char('W'), QStringLiteral("^檔內無任何資料$"), kOk);
    FormDriver::click(form->navigator->backbtn);
    // Previous has shown its message silently. The sounds are counted on through the test, so the
    // checks below build on this zero.
    EXPECT_TRUE(messages.sounds().isEmpty());
    messages.expect(QLatin1Char('W'), QStringLiteral("^檔內無任何資料$"), kOk);
    FormDriver::click(form->navigator->nextbtn);
    EXPECT_EQ(messages.sounds().size(), 1);
    // Running into an empty table switches no button off, so First can be clicked once there are
    // cards.
    EXPECT_TRUE(form->navigator->topbtn->isEnabled());

    addCard("C001", "a");
    addCard("C002", "b");
    FormDriver::click(form->navigator->topbtn);
    EXPECT_EQ(current(), QStringLiteral("C001"));
    // First switches Previous off at once, without waiting for a move past the top.
    EXPECT_FALSE(form->navigator->backbtn->isEnabled());
    messages.expect(QLatin1Char('W'), QStringLiteral("^已最上一筆$"), kOk);
    // Called directly because a click on the disabled button would do nothing.
    form->navigator->previous();
    EXPECT_EQ(current(), QStringLiteral("C001"));
    // One bell from Next on the empty table and one from here: at the top row Previous does ring.
    EXPECT_EQ(messages.sounds().size(), 2);
    EXPECT_FALSE(form->navigator->topbtn->isEnabled());
    EXPECT_TRUE(form->navigator->nextbtn->isEnabled());
    FormDriver::click(form->navigator->nextbtn);
    messages.expect(QLatin1Char('W'), QStringLiteral("^已最後一筆$"), kOk);
    // The move onto C002 left Next enabled. It takes this second click, past the end, to bring the
    // message and switch Next and Last off.
    FormDriver::click(form->navigator->nextbtn);
    EXPECT_EQ(current(), QStringLiteral("C002"));
    // The box followed the cursor to the second card.
    EXPECT_EQ(form->remark->Text1->text(), QStringLiteral("b"));
    EXPECT_FALSE(form->navigator->nextbtn->isEnabled());
    EXPECT_FALSE(form->navigator->endbtn->isEnabled());
    EXPECT_TRUE(form->navigator->backbtn->isEnabled());
}

TEST_F(CardFormTest, BrowseListMovesToTheChosenKeyOrTheFirstRow) {
    addCard("C001", "a");
    addCard("C002", "b");
    addCard("C003", "c");
    open();
    // The fourth value decides what a cancel does: false sends the form to the first row, true
    // keeps the current one.
    fpointer::Browse how{QStringLiteral("lookcardbrs"), "SELECT cardno, remark FROM card ORDER BY cardno", {}, false, false};
    // browseAction is what the browse button runs. It holds the request by reference, so that must
    // live as long as the action can be clicked.
    form->navigator->browseAction = [&] { form->navigator->browse(how); };
    QString listAlias;
    // The callback runs while the list is open. It notes the alias of the list's cursor, passed as
    // the start value, and finds the three cards in it.
    dialogs.expectPick(QStringLiteral("lookcardbrs"), QStringLiteral("C003"), [&](const ui::PickRequest& r) {
        listAlias = r.startValue;
        EXPECT_EQ(session.cursor(listAlias.toStdString())->count(), 3);
    });
    FormDriver::click(form->navigator->browbtn);
    EXPECT_EQ(current(), QStringLiteral("C003"));
    // The list's cursor is closed again by the time browse returns; otherwise each browse would
    // leave one open.
    EXPECT_FALSE(session.isOpen(listAlias.toStdString()));

    // "NOSHOW" is the answer of a list closed without a choice. The form stood on C003 and goes to
    // C001.
    dialogs.expectPick(QStringLiteral("lookcardbrs"), QStringLiteral("NOSHOW"));
    FormDriver::click(form->navigator->browbtn);
    EXPECT_EQ(current(), QStringLiteral("C001"));

    // A list that keeps the row after a cancel.
    FormDriver::click(form->navigator->endbtn);
    form->navigator->browseAction = [&] {
        form->navigator->browse({QStringLiteral("lookcardbrs"), "SELECT cardno FROM card", {}, true, false});
    };
    // The same answer as before, but now the request says to keep the row, so the form remains on
    // C003.
    dialogs.expectPick(QStringLiteral("lookcardbrs"), QStringLiteral("NOSHOW"));
    FormDriver::click(form->navigator->browbtn);
    EXPECT_EQ(current(), QStringLiteral("C003"));
}

// The real browse window, driven without its modal loop: it is opened from the
// navigator's request, and the test presses its cancel or choose button.
class DrivenBrowseList final : public ui::PickListService {
public:
    // The given action plays the user: it gets the open list and has to close it by a button or a
    // choice.
    DrivenBrowseList(const FormEnvironment& environment, std::function<void(PickListForm&)> act)
        : environment_(environment), act_(std::move(act)) {
        declaration_.name = QStringLiteral("lookcardbrs");
        declaration_.family = PickListDeclaration::Family::Browse;
        declaration_.columns = {{QStringLiteral("cardno"), QStringLiteral("卡號")},
                                {QStringLiteral("remark"), QStringLiteral("備註")}};
    }
    // Takes the place of the modal call, so everything runs in sequence: build the list, start it
    // with the request, let the action work, read the key. No loop waits for the user, which is
    // why the list must already be releasing when the action returns.
    QString pick(const ui::PickRequest& request) override {
        PickListForm list(environment_, declaration_);
        list.start({request.startValue, request.top, request.left});
        FormDriver::showActive(list.form1());
        act_(list);
        EXPECT_TRUE(list.releasing());
        // The key is copied out before the list, a local object, is destroyed.
        return list.pKeyvalue;
    }

private:
    FormEnvironment environment_;
    PickListDeclaration declaration_;
    std::function<void(PickListForm&)> act_;
};

TEST_F(CardFormTest, CancelInTheRealBrowseWindowKeepsTheRowOrGoesToTheFirst) {
    addCard("C001", "a");
    addCard("C002", "b");
    addCard("C003", "c");
    open();
    const char* sql = "SELECT cardno, remark FROM card ORDER BY cardno";
    // Both kinds of request run against the same cancel button, so the differing end rows can come
    // from the flag alone.
    for (bool onlyWhenChosen : {true, false}) {
        SCOPED_TRACE(onlyWhenChosen ? "stays after a cancel" : "first row after a cancel");
        // Each pass starts on C003, the last row; from C001 staying and going to the first row
        // would look the same.
        FormDriver::click(form->navigator->endbtn);
        DrivenBrowseList cancelled(environment, [](PickListForm& list) { FormDriver::click(list.Showgrid1->Command2); });
        // Points to an object of this pass. It must be set anew before each browse, as the
        // previous one is gone by then.
        dialogBundle.picks = &cancelled;
        // A cancel returns an empty key whichever row the form ends on.
        EXPECT_EQ(form->navigator->browse({QStringLiteral("lookcardbrs"), sql, {}, onlyWhenChosen, false}), QString());
        EXPECT_EQ(current(), onlyWhenChosen ? QStringLiteral("C003") : QStringLiteral("C001"));
    }
    DrivenBrowseList chosen(environment, [](PickListForm& list) {
        // Rows count from 0, so row 1 is the second card, C002. The double click both chooses it
        // and closes the list.
        FormDriver::doubleClickCell(list.Showgrid1->Grid1, 1, 0);
    });
    dialogBundle.picks = &chosen;
    // The flag that kept the row after a cancel does not hold the form back when a card is chosen.
    EXPECT_EQ(form->navigator->browse({QStringLiteral("lookcardbrs"), sql, {}, true, false}), QStringLiteral("C002"));
    EXPECT_EQ(current(), QStringLiteral("C002"));
}

}  // namespace
}  // namespace orlex::framework::testing
