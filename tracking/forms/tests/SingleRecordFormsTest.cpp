// The insurance and repair forms driven by keys: a record typed and saved with its serial
// number, the masks, the unforced save that fails when another session changed the row,
// the repair quantity's whole numbers, and what search and browse answers do.
#include <gtest/gtest.h>

#include "tracking/forms/asfix.h"
#include "tracking/forms/risk.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;
using namespace testing;

// Drives the insurance form (risk) and the repair form (asfix) by keys and clicks, then compares
// the widgets, the stored rows and the shared state with what should be there. The marks that
// steer a form are set before it is opened, and a message or pick answer is queued before the
// action that calls for it. verifyAllConsumed afterwards checks that the queued ones were used.
// pCondflag tells the form's state: 1 after New, 3 after Edit, 2 once a save is done.
class SingleRecordFormsTest : public TrackingFormFixture {
protected:
    // Call this before the click on save, because the question comes up during that click. The No
    // keeps the form from going on to another record, so it ends in state 2.
    void expectSaved() { messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完畢!是否繼續"), kNo); }
};

TEST_F(SingleRecordFormsTest, InsuranceRecordIsTypedSavedWithItsSerialAndShown) {
    // With these marks New offers R00001, whose letter is the value of mark 319.
    setMark(318, QStringLiteral("0"));
    setMark(319, QStringLiteral("R"));
    setMark(201, QStringLiteral("2"));
    auto form = open<risk>(1);
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產保險資料管理系統"));
    EXPECT_EQ(form->Amount->Text1->numericMask(), QStringLiteral("99999999999.99"));
    EXPECT_EQ(form->Rrate->Text1->numericMask(), QStringLiteral("999.99"));
    EXPECT_TRUE(form->Fgetkey1->Text1->isReadOnly()) << "serial numbers are never typed";
    FormDriver::click(form->Cmdmenu1->newbtn);
    // ASSERT, not EXPECT: the typing below has no meaning if the form did not enter the New state.
    ASSERT_EQ(form->pCondflag(), 1);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00001"));
    typeInto(form->Astno->Text1, QStringLiteral("A1"));
    EXPECT_EQ(form->Astname->text(), QStringLiteral("電腦主機"));
    typeInto(form->Kindno->Text1, QStringLiteral("K01"));
    EXPECT_EQ(form->Kindname->text(), QStringLiteral("電腦設備"));
    typeInto(form->Risker->Text1, QStringLiteral("國泰產險"));
    typeInto(form->Amount->Text1, QStringLiteral("150000.5"));
    typeInto(form->Rrate->Text1, QStringLiteral("12.5"));
    expectSaved();
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    // One string covers five columns, and a NULL in any of them would make the whole result NULL.
    // The date was not typed: New supplied it, and it is stored as eight digits.
    EXPECT_EQ(text("SELECT rtradeno || '/' || astno || '/' || kindno || '/' || risker || '/' || datadate FROM as_risk"),
              "R00001/A1/K01/國泰產險/20240315");
    EXPECT_EQ(text("SELECT amount FROM as_risk"), "150000.5");
    EXPECT_EQ(text("SELECT rrate FROM as_risk"), "12.5");
    // The saved number is also left in the shared state, the same member that carries the search
    // answer in the last test.
    EXPECT_EQ(state.cRtradeno.trimmed(), QStringLiteral("R00001"));
}

TEST_F(SingleRecordFormsTest, InsuranceSaveFailsWhenAnotherSessionChangedTheRow) {
    insert("as_risk", {{"rtradeno", c("R00001")}, {"risker", c("甲")}});
    auto form = open<risk>(1);
    FormDriver::click(form->Cmdmenu1->editbtn);
    ASSERT_EQ(form->pCondflag(), 3);
    typeInto(form->Risker->Text1, QStringLiteral("乙"));
    // The change goes through a second session after the form has read 甲 and entered Edit. The
    // stored row then no longer matches what the form read, which is what makes the save fail.
    auto other = openSession();
    ASSERT_TRUE(db::updateWhere(*other, "as_risk", {db::FieldAssignment::set("risker", c("丙"))}).ok());
    // The expected text is a pattern, so the literal parentheses are escaped.
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功!請檢查及重新輸入!\\(01111111111\\)"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // 丙 shows that the refused save did not overwrite the other session's value with 乙.
    EXPECT_EQ(text("SELECT risker FROM as_risk"), "丙");
}

TEST_F(SingleRecordFormsTest, RepairQuantityFollowsMark247AndRefusesFractions) {
    struct Case {
        const char* mark;
        const char* mask;
    };
    // A blank mark differs from "0": its mask keeps the decimal point with no digits after it.
    for (const Case& c : {Case{"0", "99999999999999"}, Case{"2", "99999999999.99"}, Case{" ", "9999999999999."}}) {
        setMark(247, QString::fromLatin1(c.mark));
        auto form = open<asfix>(4);
        EXPECT_EQ(form->Tradeqty->Text1->numericMask(), QString::fromLatin1(c.mask)) << c.mark;
    }
    // Two decimals let 1.5 through the mask, so the refusal below comes from the form's own
    // whole-number rule. The loop above left this mark blank.
    setMark(247, QStringLiteral("2"));
    setMark(320, QStringLiteral("0"));
    setMark(321, QStringLiteral("F"));
    auto form = open<asfix>(4);
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產維修管理系統"));
    FormDriver::click(form->Cmdmenu1->newbtn);
    // The serial number is shown read-only; Tab passes it by.
    EXPECT_TRUE(form->Fgetkey1->Text1->isReadOnly());
    EXPECT_EQ(form->Fgetkey1->Text1->focusPolicy(), Qt::ClickFocus);
    typeInto(form->Astno->Text1, QStringLiteral("A1"));
    EXPECT_EQ(form->Unit->text(), QStringLiteral("台"));
    // The message is due when the quantity is entered, not at the save, hence the check before the
    // next field is typed.
    messages.expect(QLatin1Char('S'), QStringLiteral("數量必須為整數"), kOk);
    typeInto(form->Tradeqty->Text1, QStringLiteral("1.5"));
    messages.verifyAllConsumed();
    typeInto(form->Tradeqty->Text1, QStringLiteral("2"));
    typeInto(form->Keeperno->Text1, QStringLiteral("K2"));
    EXPECT_EQ(form->Keepname->text(), QStringLiteral("李小華"));
    // Entries count from 0, so this takes the second one, which is stored as R1.
    ASSERT_TRUE(FormDriver::chooseEntry(form->Badno, form->Badno->itemText(1)));
    EXPECT_EQ(form->Reasname->text(), QStringLiteral("電源故障"));
    FormDriver::click(form->Fixout);
    expectSaved();
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // The last two columns are joined without a slash: "10" is fixout 1 followed by fixself 0.
    EXPECT_EQ(text("SELECT tradeno || '/' || astno || '/' || tradeqty || '/' || keeperno || '/' || badno || '/' || fixout || fixself "
                   "FROM as_asfix"),
              "F00001/A1/2/K2/R1/10");
}

TEST_F(SingleRecordFormsTest, SearchAndBrowseAnswersPositionTheForms) {
    for (const char* n : {"F1", "F2", "F3"}) insert("as_asfix", {{"tradeno", c(n)}});
    for (const char* n : {"R1", "R2"}) insert("as_risk", {{"rtradeno", c(n)}});
    auto repair = open<asfix>(4);
    // The query window answers in cTradeno, set here while the scripted window is open.
    dialogs.expectPick(QStringLiteral("asfixsfmt"), QString());
    // Starting from F3 makes the outcomes distinct: F1 means the form moved to the first slip, F3
    // that it stayed.
    repair->showRecord(QStringLiteral("F3"));
    FormDriver::click(repair->Cmdmenu1->seabtn);
    EXPECT_EQ(repair->Fgetkey1->Text1->text().trimmed(), QStringLiteral("F1")) << "a blank answer goes to the first slip";
    repair->showRecord(QStringLiteral("F3"));
    // The pick itself is empty here as well; NOSHOW in cTradeno is what marks the search as
    // cancelled.
    dialogs.expectPick(QStringLiteral("asfixsfmt"), QString(), [this](const ui::PickRequest&) { state.cTradeno = QStringLiteral("NOSHOW"); });
    FormDriver::click(repair->Cmdmenu1->seabtn);
    EXPECT_EQ(repair->Fgetkey1->Text1->text().trimmed(), QStringLiteral("F3")) << "a cancelled search keeps the slip";
    dialogs.expectPick(QStringLiteral("lookasfixbrs"), QString());
    FormDriver::click(repair->Fpointer1->browbtn);
    EXPECT_EQ(repair->Fgetkey1->Text1->text().trimmed(), QStringLiteral("F1")) << "a cancelled browse goes to the first slip";

    auto insurance = open<risk>(1);
    insurance->showRecord(QStringLiteral("R2"));
    dialogs.expectPick(QStringLiteral("risksfmt"), QString(), [this](const ui::PickRequest&) { state.cRtradeno = QStringLiteral("NOSHOW"); });
    FormDriver::click(insurance->Cmdmenu1->seabtn);
    EXPECT_EQ(insurance->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R1")) << "the insurance form goes to the first row after a cancel";
    // The answer carries trailing blanks and must still find the row inserted as R2.
    dialogs.expectPick(QStringLiteral("risksfmt"), QString(), [this](const ui::PickRequest&) { state.cRtradeno = QStringLiteral("R2        "); });
    FormDriver::click(insurance->Cmdmenu1->seabtn);
    EXPECT_EQ(insurance->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R2"));
    dialogs.verifyAllConsumed();
}

}  // namespace
}  // namespace orlex::tracking
