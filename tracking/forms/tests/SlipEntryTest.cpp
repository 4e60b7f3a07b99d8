// The five tracking forms as a clerk starts a slip: where the focus is after New and Edit
// and where Tab takes it, Undo and Esc with a refused code in a field, and the number
// field's pick list when the number takes no typing.
#include <gtest/gtest.h>

#include <functional>

#include "tracking/forms/asfix.h"
#include "tracking/forms/bkin.h"
#include "tracking/forms/brout.h"
#include "tracking/forms/chkas.h"
#include "tracking/forms/risk.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;
using namespace testing;

// Plays a clerk's first keystrokes on each of the five forms and checks where the focus is, what
// the fields then hold and which state the form is in. The constructor sets the marks under which
// the numbers take no typing; a test that wants a typed number sets its mark again before opening
// the form. Keys go to whatever has the focus, so the order of steps matters: each Tab, click or
// refused code decides where the next key lands. Messages and pick answers are queued before the
// key that brings them up.
class SlipEntryTest : public TrackingFormFixture {
protected:
    SlipEntryTest() {
        for (int mark : {314, 316, 318, 320, 322}) setMark(mark, QStringLiteral("0"));
    }
    // Extra holds the constructor arguments that follow the environment: brout and chkas are given
    // PrintSetterServices, the other three forms nothing.
    template <class Form, class... Extra>
    std::unique_ptr<Form> open(int bar, Extra... extra) {
        auto form = std::make_unique<Form>(environment, extra...);
        form->start({2, bar});
        // Qt gives keyboard focus only within the active window, so the focus checks depend on
        // this step.
        FormDriver::showActive(form->form1());
        return form;
    }
    // The focus on the first of `boxes`, and Tab from each to the next.
    static void expectTabOrder(const std::vector<QWidget*>& boxes, const char* form) {
        for (std::size_t n = 0; n < boxes.size(); ++n) {
            // No Tab before the first box: it must have the focus already. A list of four boxes
            // therefore presses Tab three times and leaves the focus on the fourth, where a caller
            // can go on typing.
            if (n > 0) FormDriver::press(Qt::Key_Tab);
            EXPECT_EQ(FormDriver::focused(), boxes[n]) << form << ": field " << n + 1 << " of the tab order";
        }
    }
};

TEST_F(SlipEntryTest, AfterNewTheFirstKeysLandInTheFirstFieldThatTakesTypingAndTabFollowsTheFieldOrder) {
    {
        // Each block closes its form at the closing brace, before the next form is opened.
        auto form = open<risk>(1);
        FormDriver::click(form->Cmdmenu1->newbtn);
        // Typed without clicking a field first, so A1 turns up in Astno only if New put the focus
        // there.
        FormDriver::type(QStringLiteral("A1"));
        EXPECT_EQ(form->Astno->Text1->text(), QStringLiteral("A1"));
        expectTabOrder({form->Astno->Text1, form->Kindno->Text1, form->Datadate->Text1, form->Risker->Text1}, "risk");
        FormDriver::type(QStringLiteral("國泰產險"));
        EXPECT_EQ(form->Risker->Text1->text(), QStringLiteral("國泰產險"));
        // Starts with Risker again because the previous list ended there and typing did not move
        // the focus.
        expectTabOrder({form->Risker->Text1, form->Riskno->Text1, form->Rbdate->Text1, form->Redate->Text1, form->Riskshare->Text1,
                        form->Amount->Text1, form->Ramount->Text1, form->Rrate->Text1, form->Rem},
                       "risk");
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo);
        // Saved by access key while the focus is still in the last field, Rem.
        FormDriver::accessKey(form->form1(), QLatin1Char('S'));
        messages.verifyAllConsumed();
        EXPECT_EQ(text("SELECT astno || '/' || risker FROM as_risk"), "A1/國泰產險");
    }
    {
        auto form = open<asfix>(4);
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::type(QStringLiteral("A1"));
        expectTabOrder({form->Astno->Text1, form->Datadate->Text1, form->Baddate->Text1, form->Tradeqty->Text1,
                        form->Keeperno->Text1},
                       "asfix");
    }
    {
        auto form = open<brout>(2, framework::PrintSetterServices{});
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::type(QStringLiteral("K1"));
        expectTabOrder({form->Keeperno->Text1, form->Tradedate->Text1, form->Bkindate->Text1, form->Brchkno[0]}, "brout");
        // Checked after the Tabs, when the focus has left Keeperno and the name for K1 has been
        // filled in.
        EXPECT_EQ(form->Keepname->text(), QStringLiteral("王大明"));
    }
    {
        // The return form asks for a loan number, so the row has to exist before B00001 is typed.
        insert("as_brout", {{"broutno", c("B00001")}});
        auto form = open<bkin>(3);
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::type(QStringLiteral("B00001"));
        expectTabOrder({form->Broutno->Text1, form->Datadate->Text1}, "bkin");
        EXPECT_EQ(form->Broutno->Text1->text(), QStringLiteral("B00001"));
    }
    {
        auto form = open<chkas>(5, framework::PrintSetterServices{});
        FormDriver::click(form->Cmdmenu1->newbtn);
        EXPECT_EQ(FormDriver::focused(), form->Datadate->Text1);
        // Seven digits without points: 1130401 shows as 113.04.01, which is 1 April 2024 in the
        // ROC calendar. The first key replaces the date already in the field, so the old digits do
        // not mix with the new.
        FormDriver::type(QStringLiteral("1130401"));
        expectTabOrder({form->Datadate->Text1, form->Chkpno->Text1, form->Schkpno->Text1, form->Keeperno->Text1}, "chkas");
        EXPECT_EQ(form->Datadate->Text1->text(), QStringLiteral("113.04.01")) << "the date shown at New is typed over";
    }
}

TEST_F(SlipEntryTest, ATypedNumberTakesTheFirstKeysAfterNewAndEditStartsAfterIt) {
    // Overrides the constructor's "0", and must come before the form is opened. With "1" the loan
    // number takes typing in the New state.
    setMark(314, QStringLiteral("1"));
    insert("as_brout", {{"broutno", c("B7")}});
    auto form = open<brout>(2, framework::PrintSetterServices{});
    FormDriver::click(form->Cmdmenu1->editbtn);
    ASSERT_EQ(form->pCondflag(), 3);
    FormDriver::type(QStringLiteral("K2"));
    EXPECT_EQ(form->Keeperno->Text1->text(), QStringLiteral("K2")) << "the number is not typed in the edit state";
    // Undo leaves the edit state and drops K2, so that New can start from a form at rest.
    FormDriver::accessKey(form->form1(), QLatin1Char('U'));
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::type(QStringLiteral("B8"));
    EXPECT_EQ(form->Fgetkey1->Text1->text(), QStringLiteral("B8"));
}

TEST_F(SlipEntryTest, UndoAndEscThrowAwayACodeTheFieldRefuses) {
    insert("as_asfix", {{"tradeno", c("F1")}, {"astno", c("A1")}});
    // Three ways to the same undo. Each takes the form as an argument because every pass of the
    // loop opens its own; F4 ignores it, since the key goes to the focused widget.
    const std::vector<std::pair<const char*, std::function<void(asfix&)>>> undos = {
        {"a click on 還原", [](asfix& form) { FormDriver::click(form.Cmdmenu1->abortbtn); }},
        {"Alt+U", [](asfix& form) { FormDriver::accessKey(form.form1(), QLatin1Char('U')); }},
        {"F4", [](asfix&) { FormDriver::press(Qt::Key_F4); }},
    };
    for (const auto& [how, undo] : undos) {
        SCOPED_TRACE(how);
        auto form = open<asfix>(4);
        FormDriver::click(form->Cmdmenu1->editbtn);
        messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
        typeInto(form->Astno->Text1, QStringLiteral("ZZ"));
        messages.verifyAllConsumed();
        // The undo has to start from inside the refused field, as that is the case under test;
        // with the focus elsewhere the checks below would show nothing.
        ASSERT_EQ(FormDriver::focused(), form->Astno->Text1) << "the refused code keeps the focus";
        undo(*form);
        messages.verifyAllConsumed();
        EXPECT_EQ(form->pCondflag(), 2);
        EXPECT_EQ(form->Astno->Text1->text().trimmed(), QStringLiteral("A1"));
        // The stored row is read as well, to show that neither ZZ nor a blank was written on the
        // way out.
        EXPECT_EQ(text("SELECT astno FROM as_asfix"), "A1");
    }
    auto form = open<asfix>(4);
    FormDriver::click(form->Cmdmenu1->editbtn);
    messages.expect(QLatin1Char('W'), QStringLiteral("此資料不在檔內"), kOk);
    typeInto(form->Astno->Text1, QStringLiteral("ZZ"));
    messages.verifyAllConsumed();
    // Esc works on the field alone: it restores A1 but, unlike the three undos above, leaves the
    // form in state 3.
    FormDriver::press(Qt::Key_Escape);
    EXPECT_EQ(form->Astno->Text1->text().trimmed(), QStringLiteral("A1")) << "Esc puts the stored code back";
    // With A1 back the field lets go again, whereas ZZ held the focus.
    FormDriver::press(Qt::Key_Tab);
    EXPECT_EQ(FormDriver::focused(), form->Datadate->Text1);
    EXPECT_EQ(form->pCondflag(), 3) << "Esc leaves the form in its state";
}

TEST_F(SlipEntryTest, AReadOnlyNumberOpensItsPickListWhichShowsTheSlipChosenInBrowse) {
    insert("as_brout", {{"broutno", c("B00001")}});
    insert("as_brout", {{"broutno", c("B00002")}});
    insert("as_bkin", {{"bkinno", c("R1")}});
    insert("as_bkin", {{"bkinno", c("R2")}});
    insert("as_risk", {{"rtradeno", c("I1")}});
    insert("as_risk", {{"rtradeno", c("I2")}});
    insert("as_asfix", {{"tradeno", c("F1")}});
    insert("as_asfix", {{"tradeno", c("F2")}});
    insert("chkas", {{"tradeno", c("T1")}});
    insert("chkas", {{"tradeno", c("T2")}});
    struct Case {
        const char* list;
        const char* first;
        const char* second;
        // Returns the common base class so that one loop can serve five form types; the members
        // are then reached by name through member().
        std::function<std::unique_ptr<framework::stdforms>()> open;
    };
    const std::vector<Case> cases = {
        {"seekbrout", "B00001", "B00002", [this] { return open<brout>(2, framework::PrintSetterServices{}); }},
        {"seekbkin", "R1", "R2", [this] { return open<bkin>(3); }},
        {"seekrisk", "I1", "I2", [this] { return open<risk>(1); }},
        {"seekasfix", "F1", "F2", [this] { return open<asfix>(4); }},
        {"seekchkas", "T1", "T2", [this] { return open<chkas>(5, framework::PrintSetterServices{}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        auto form = k.open();
        auto* box = qobject_cast<framework::CodeBox*>(form->member(QStringLiteral("Fgetkey1.Text1")));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->text().trimmed(), QLatin1String(k.first));
        // Picks the second slip by double click, then the first by F2. Each pick differs from the
        // slip on show, so a list that opened without moving the form would be noticed.
        dialogs.expectPick(QLatin1String(k.list), QLatin1String(k.second));
        FormDriver::doubleClick(box);
        dialogs.verifyAllConsumed();
        EXPECT_EQ(box->text().trimmed(), QLatin1String(k.second)) << "browse shows the slip chosen";
        dialogs.expectPick(QLatin1String(k.list), QLatin1String(k.first));
        FormDriver::press(Qt::Key_F2);
        dialogs.verifyAllConsumed();
        EXPECT_EQ(box->text().trimmed(), QLatin1String(k.first));

        FormDriver::click(form->member(QStringLiteral("Cmdmenu1.newbtn")));
        ASSERT_EQ(form->pCondflag(), 1);
        const QString preview = box->text();
        // A click is needed to get into the read-only box, and F2 below works on the box that has
        // the focus.
        FormDriver::click(box);
        EXPECT_EQ(FormDriver::focused(), box);
        FormDriver::type(QStringLiteral("X"));
        // In the New state the list still opens and gives an answer, but the answer must not reach
        // the box. Consuming the pick proves that the list came up.
        dialogs.expectPick(QLatin1String(k.list), QLatin1String(k.second));
        FormDriver::press(Qt::Key_F2);
        dialogs.verifyAllConsumed();
        // Compared untrimmed with the text kept from just after New, so an added X or a changed
        // blank would fail too.
        EXPECT_EQ(box->text(), preview) << "the serial number shown is neither typed over nor picked over";
        FormDriver::accessKey(form->form1(), QLatin1Char('U'));
        EXPECT_EQ(form->pCondflag(), 2);
    }
}

}  // namespace
}  // namespace orlex::tracking
