// The sample card window driven by keys and clicks: entry by edit state, the key map,
// the focus gate of refused codes and the single pass after a pick.
#include <QTest>

#include "framework/tests/FormFixture.h"
#include "framework/tests/SampleCardForm.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::framework::testing {
namespace {

using ui::testing::FormDriver;

// Every test starts from a running form that stands on card C001 of department D1. D1 and D2 are
// the only departments, so ZZ serves throughout as the code that is refused.
class SampleFormTest : public FormFixture {
protected:
    // The rows are added before start(), because the form moves to the first card while its
    // controls are created.
    void SetUp() override {
        addDept("D1", "總務部");
        addDept("D2", "業務部");
        addCard("C001", "D1");
        form = std::make_unique<SampleCardForm>(environment);
        form->start();
        FormDriver::showActive(form->form1());
    }
    // Reads the current row through the session's cursor, buffered changes included, so a value
    // counts as stored once its control has written it, without any save.
    db::Value stored(const char* field) { return session.cursor("card")->value(field); }
    QString remarkText() const { return form->remark->Text1->text(); }

    std::unique_ptr<SampleCardForm> form;
};

TEST_F(SampleFormTest, InputIsTakenOnlyInNewAndEditStates) {
    // State 3 comes last because its input is accepted and stays: were it tried earlier, the
    // remark would already hold text and the box a tick when the other states expect none.
    for (int state : {2, 4, 7, 3}) {
        SCOPED_TRACE(state);
        form->setPCondflag(state);
        FormDriver::click(form->remark->Text1);
        FormDriver::type(QStringLiteral("北"), form->remark->Text1);
        FormDriver::click(form->active);
        const bool entry = state == 3;
        EXPECT_EQ(remarkText(), entry ? QStringLiteral("北") : QString());
        EXPECT_EQ(form->active->isChecked(), entry);
    }
    // Leaving the field writes the buffer; the main key cannot be entered in state 3.
    FormDriver::focus(form->remark->Text1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(stored("remark").text(), "北");
    EXPECT_TRUE(stored("active").logicalValue());
    // The key field is closed by taking away its focus policy, so neither Tab nor a click can
    // enter it; state 1 gives it back.
    EXPECT_EQ(form->key->Text1->focusPolicy(), Qt::NoFocus);
    form->setPCondflag(1);
    EXPECT_EQ(form->key->Text1->focusPolicy(), Qt::StrongFocus);
}

TEST_F(SampleFormTest, FunctionKeysMoveTheFocusAndPressSaveAndUndo) {
    // State 1 is for a new card, so a blank row is appended first, and refresh() then brings the
    // controls in line with it.
    ASSERT_TRUE(session.cursor("card")->appendBlank().ok());
    form->setPCondflag(1);
    form->refresh();
    FormDriver::focus(form->remark->Text1);
    FormDriver::press(Qt::Key_F5);
    EXPECT_EQ(FormDriver::focused(), form->key->Text1);
    FormDriver::press(Qt::Key_F7);
    EXPECT_EQ(FormDriver::focused(), form->remark->Text1);
    FormDriver::press(Qt::Key_F8);  // no target named
    EXPECT_EQ(FormDriver::focused(), form->remark->Text1);
    // The target of F8 is given by object name, here the one the form passes to its check box.
    form->pfocus_f8 = QStringLiteral("Chkbox1");
    FormDriver::press(Qt::Key_F8);
    EXPECT_EQ(FormDriver::focused(), form->active);
    // F3 and F4 act through the Save and Undo buttons, so the form's click counters show whether
    // they arrived.
    FormDriver::press(Qt::Key_F3);
    FormDriver::press(Qt::Key_F4);
    EXPECT_EQ(form->saves, 1);
    EXPECT_EQ(form->undos, 1);

    // In browse Save and Undo are disabled, so F3 and F4 do nothing; F5 cannot enter
    // the key field either.
    form->setPCondflag(2);
    FormDriver::press(Qt::Key_F3, Qt::NoModifier, form->active);
    FormDriver::press(Qt::Key_F4, Qt::NoModifier, form->active);
    FormDriver::press(Qt::Key_F5, Qt::NoModifier, form->active);
    EXPECT_EQ(form->saves, 1);
    EXPECT_EQ(form->undos, 1);
    EXPECT_NE(FormDriver::focused(), form->key->Text1);
}

// Tries four ways out of a refused code: Tab, a click on another field, a click on Save and the
// Save shortcut. Each attempt checks the code again and shows the message again, so each needs its
// own expectation, set before the input.
TEST_F(SampleFormTest, RefusedCodeKeepsTheFocusUntilCorrectedOrBlanked) {
    form->setPCondflag(3);
    CodeBox* box = form->dept->Text1;
    FormDriver::focus(box);
    FormDriver::type(QStringLiteral("ZZ"));
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), box);
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::click(form->remark->Text1);
    EXPECT_EQ(FormDriver::focused(), box);
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::click(form->savebtn);
    // The click is swallowed by the check, so Save does not run with a refused code in the field.
    EXPECT_EQ(form->saves, 0);
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(form->saves, 0);
    EXPECT_EQ(FormDriver::focused(), box);
    // A refused code is not written either: the row still has D1 while the box shows ZZ.
    EXPECT_EQ(stored("deptno").text(), "D1");
    EXPECT_EQ(messages.messages().last().request.title, QStringLiteral("訊息視窗"));

    // A blank is accepted without a message and written, so the department changes from D1 to
    // empty.
    box->clear();
    FormDriver::press(Qt::Key_Tab);
    EXPECT_NE(FormDriver::focused(), box);
    EXPECT_EQ(stored("deptno").text(), "");

    FormDriver::focus(box);
    FormDriver::type(QStringLiteral("D2"));
    // Save is clicked straight from the code field: the code is checked and written first and the
    // button acts afterwards, so D2 is already in the row when the click is counted.
    FormDriver::click(form->savebtn);
    EXPECT_EQ(form->saves, 1);
    EXPECT_EQ(stored("deptno").text(), "D2");
}

// A picked code may leave the field once without a check. ZZ is picked because it is not in the
// table: only a skipped check lets it pass.
TEST_F(SampleFormTest, PickedCodePassesOnceAndCancelledPickIsChecked) {
    form->setPCondflag(3);
    CodeBox* box = form->dept->Text1;
    FormDriver::focus(box);
    dialogs.expectPick(QStringLiteral("seekdept"), QStringLiteral("ZZ"));
    FormDriver::press(Qt::Key_F2);
    EXPECT_EQ(box->text(), QStringLiteral("ZZ"));
    // This value marks the pass as open. Leaving the field uses it up and clears it, so the next
    // exit is checked like any other.
    EXPECT_EQ(form->pfuture2.toString(), QStringLiteral("WINDOWS"));
    FormDriver::press(Qt::Key_Tab);
    EXPECT_NE(FormDriver::focused(), box);
    EXPECT_EQ(form->pfuture2.toString(), QString());

    // Entering and leaving again checks it.
    FormDriver::focus(box);
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), box);

    // A cancelled pick leaves the typed code, which is checked as usual.
    dialogs.expectPick(QStringLiteral("seekdept"), QStringLiteral("NOSHOW"));
    // A double click opens the same list as F2. NOSHOW leaves the text alone and opens no pass, so
    // the following Tab is refused.
    FormDriver::doubleClick(box);
    EXPECT_EQ(box->text(), QStringLiteral("ZZ"));
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), box);
    ASSERT_EQ(dialogs.calls().size(), 2);
    // The second pick starts from the code in the box, so the list opens at what the user has
    // typed.
    EXPECT_EQ(dialogs.calls().at(1).pick.startValue, QStringLiteral("ZZ"));
}

// Builds a second form after setting mark 80, because the fixture's form was already started
// without it.
TEST_F(SampleFormTest, UpperCaseTypingKeepsTheCaret) {
    setMark(80, QStringLiteral("1"));
    SampleCardForm upper(environment);
    upper.start();
    FormDriver::showActive(upper.form1());
    upper.setPCondflag(3);
    CodeBox* box = upper.dept->Text1;
    FormDriver::focus(box);
    box->clear();
    FormDriver::type(QStringLiteral("d2"));
    EXPECT_EQ(box->text(), QStringLiteral("D2"));
    // Each letter is replaced by its capital as it is typed, and the caret has to stay behind it.
    // If it jumped to the front after the D, the 2 would land before it and the box would read 2D.
    EXPECT_EQ(box->cursorPosition(), 2);
}

}  // namespace
}  // namespace orlex::framework::testing

namespace orlex::framework::testing {
namespace {

TEST_F(SampleFormTest, EscNeverClosesTheFormAndEnglishTextsReachTheFieldMessages) {
    form->setPCondflag(3);
    FormDriver::focus(form->remark->Text1);
    FormDriver::press(Qt::Key_Escape);
    EXPECT_TRUE(form->form1()->isVisible());
    // Even a direct close request is turned down, so Esc cannot close the window by that route
    // either.
    form->form1()->close();
    EXPECT_TRUE(form->form1()->isVisible());

    // The mark is set while the form is running, and the text, title and icon of the next message
    // follow it, so the language is looked up when the message is shown.
    state.marks.setMark(QStringLiteral("0"), 97, QStringLiteral("!"));
    FormDriver::focus(form->dept->Text1);
    // The code is put in by program instead of by keys; it is still checked when the field is
    // left.
    form->dept->Text1->setText(QStringLiteral("ZZ"));
    messages.expect(QLatin1Char('W'), QStringLiteral("^Numbers are not file$"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(messages.messages().last().request.title, QStringLiteral("Message window"));
    EXPECT_EQ(messages.messages().last().request.icon, ui::MessageIcon::Stop);
}

// In touch mode a refused code is also removed from the box. C001 is refused because a new card
// may not take a number that exists already, the opposite of the department check, where the code
// has to exist.
TEST_F(SampleFormTest, TouchModeBlanksARefusedCodeAndTheBlankPasses) {
    state._xtouchmode = QStringLiteral("!");
    ASSERT_TRUE(session.cursor("card")->appendBlank().ok());
    form->setPCondflag(1);
    form->refresh();
    FormDriver::focus(form->key->Text1);
    FormDriver::type(QStringLiteral("C001"));
    messages.expect(QLatin1Char('W'), QStringLiteral("此編號已存在檔內"), 1);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), form->key->Text1);
    EXPECT_EQ(form->key->Text1->text(), QString());
    // Typed without clearing the box first: had C001 been left in it, the result could not be C002
    // alone.
    FormDriver::type(QStringLiteral("C002"));
    FormDriver::press(Qt::Key_Tab);
    EXPECT_NE(FormDriver::focused(), form->key->Text1);
    EXPECT_EQ(stored("cardno").text(), "C002");
}

}  // namespace
}  // namespace orlex::framework::testing
