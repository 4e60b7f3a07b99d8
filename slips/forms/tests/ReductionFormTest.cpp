// The reduction slip window driven by keys: a slip entered, saved and read back with its
// asset, the snapshot kept through a later cost change, the framework's delete, an
// injected failure.
#include "slips/forms/tests/SlipFormFixture.h"

#include "slips/forms/desset.h"

namespace orlex::slips::testing {
namespace {

// Drives the reduction window by keys and checks both the stored slip and the asset behind it. The
// constructor stores an asset whose costs give known snapshot figures, and enterSlip makes a
// complete slip for the tests that need one. The tests cover saving, editing and deleting, a save
// that fails, the date field with its calendar, and the windows opened from the buttons. Expected
// messages and dialogs are queued before the action that uses them up.
class ReductionFormTest : public SlipFormFixture {
protected:
    ReductionFormTest() {
        // These marks give serial numbers that begin with R00001.
        setMark(302, QStringLiteral("0"));
        setMark(303, QStringLiteral("R"));
        // The name has 40 characters, more than the slip's column holds, so the cut can be seen.
        insert("asset", {{"astno", c("A1")}, {"astname", c("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ")}, {"unit", c("台")},
                         {"condno", c("C0")}, {"tradeqty", num(2)}, {"getcost", num(1000)}, {"inccost", num(300)},
                         {"descost", num(100)}, {"totcost", num(1200)}, {"tdepcost", num(500)}, {"deptno", c("D01")}});
        insert("dept", {{"deptno", c("D01")}, {"deptname", c("總務部")}});
        insert("usecond", {{"condno", c("D1")}, {"condname", c("報廢")}});
    }
    // New, the asset, a condition and Save answered No.
    void enterSlip(desset& form, const char* condno) {
        FormDriver::click(form.Cmdmenu1->newbtn);
        EXPECT_EQ(form.Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00001")) << "the preview";
        enter(form.Astno->Text1, QStringLiteral("A1"));
        enter(form.Condno->Text1, QString::fromLatin1(condno));
        // The question must be queued before F3, because the save asks it while the key is being
        // handled. Answering No returns the form to browsing.
        messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
        FormDriver::press(Qt::Key_F3);
    }
};

TEST_F(ReductionFormTest, SlipIsSavedWithTheSnapshotAndWritesTheCondition) {
    auto form = open<desset>({1, 2});
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產減損單系統"));
    enterSlip(*form, "D1");
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(text("SELECT tradeno FROM desset"), "R00001");
    // The 26 letters and the first four digits fill the 30 characters.
    EXPECT_EQ(text("SELECT astname FROM desset"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123") << "cut to 30";
    // Increases less decreases: 300 - 100 = 200.
    EXPECT_EQ(number("SELECT idcost FROM desset"), "200");
    // Total cost less accumulated depreciation: 1200 - 500 = 700.
    EXPECT_EQ(number("SELECT nvalue FROM desset"), "700");
    // No date was typed; the slip carries the test's current day.
    EXPECT_EQ(text("SELECT datadate FROM desset"), "2024/03/15");
    EXPECT_EQ(text("SELECT condno FROM asset"), "D1");
    // The condition is written into the asset, but its quantity and costs stay as they were.
    EXPECT_EQ(number("SELECT tradeqty FROM asset"), "2");
    EXPECT_EQ(number("SELECT totcost FROM asset"), "1200");
    EXPECT_EQ(form->Deptname->text(), QStringLiteral("總務部"));
    EXPECT_EQ(form->Condname->text(), QStringLiteral("報廢"));
    EXPECT_EQ(form->Unit->text(), QStringLiteral("台"));

    // A later cost change: the edited slip keeps its snapshot.
    ASSERT_TRUE(db::updateWhere(session, "asset", {db::FieldAssignment::add("inccost", num(900))}).ok());
    FormDriver::click(form->Cmdmenu1->editbtn);
    enter(form->Tradeqty->Text1, QStringLiteral("1"));
    enter(form->Condno->Text1, QStringLiteral("ZZ"));
    EXPECT_EQ(form->Condname->text(), QString()) << "an unknown code has no name";
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    EXPECT_EQ(number("SELECT idcost FROM desset"), "200");
    EXPECT_EQ(number("SELECT tradeqty FROM desset"), "1");
    // The unknown code is written into the asset all the same.
    EXPECT_EQ(text("SELECT condno FROM asset"), "ZZ");

    // The framework's delete leaves the asset as the slip wrote it.
    messages.expect(QLatin1Char('Y'), QStringLiteral("是否確定刪除?"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(number("SELECT COUNT(*) FROM desset"), "0");
    EXPECT_EQ(text("SELECT condno FROM asset"), "ZZ");
}

TEST_F(ReductionFormTest, AFailedSaveLeavesSlipAndAsset) {
    setMark(64, QStringLiteral("0"));
    // With this mark the number is typed by the user, so the test enters R9 itself.
    setMark(302, QStringLiteral("1"));
    auto form = open<desset>({1, 2});
    FormDriver::click(form->Cmdmenu1->newbtn);
    enter(form->Fgetkey1->Text1, QStringLiteral("R9"));
    enter(form->Astno->Text1, QStringLiteral("A1"));
    enter(form->Condno->Text1, QStringLiteral("D1"));
    // The fault is set only after the fields are filled, so it strikes the save and not the
    // lookups made during entry.
    lastSession->setFaultInjection({0, true});
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功,請重存!"), kOk);
    FormDriver::press(Qt::Key_F3);
    // The fault is lifted before the queries below, which use the database as well.
    lastSession->setFaultInjection({});
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2) << "mark 64 \"0\": back to browse";
    EXPECT_EQ(number("SELECT COUNT(*) FROM desset"), "0");
    // The asset keeps C0 and no slip exists: both writes are in one transaction, so neither
    // survives alone.
    EXPECT_EQ(text("SELECT condno FROM asset"), "C0");
}

TEST_F(ReductionFormTest, TheDateIsTodayWhenEnteredEmptyAndTheCalendarPicksOne) {
    auto form = open<desset>({1, 2});
    FormDriver::click(form->Cmdmenu1->newbtn);
    db::Cursor* slips = form->session().cursor("desset");
    // The date is emptied in the cursor and shown by the refresh, so that giving the box the focus
    // has something to fill.
    ASSERT_TRUE(slips->replace("datadate", db::Value::date(text::Date())).ok());
    form->refresh();
    FormDriver::focus(form->Datadate->Text1);
    // The value is read from the cursor, which proves that the date reached the row and not just
    // the box.
    EXPECT_EQ(slips->value("datadate").dateValue(), *text::Date::make(2024, 3, 15));
    dialogs.expectDate(QDate(2024, 4, 1));
    FormDriver::click(form->Calendar1);
    dialogs.verifyAllConsumed();
    EXPECT_EQ(slips->value("datadate").dateValue(), *text::Date::make(2024, 4, 1));
    // Aborting returns the form to browsing, the state that the next click needs.
    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    FormDriver::click(form->Calendar1);  // outside New and Edit it does nothing
    dialogs.verifyAllConsumed();
}

TEST_F(ReductionFormTest, SatellitesOpenByNameOrSayTheyAreMissing) {
    auto form = open<desset>({1, 2});
    enterSlip(*form, "D1");
    // The browse list gets its cursor's alias and hands back a number; the form shows it.
    dialogs.expectPick(QStringLiteral("lookdessetbrs"), QStringLiteral("R00001"));
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("R00001"));
    // The print window is answered as cancelled; the point is that it was opened under this name.
    dialogs.expectPick(QStringLiteral("pdessetf"), ui::noShow());
    FormDriver::click(form->Cmdmenu1->prnbtn);
    // The print window gets its slip through cTradeno, so the number must be there when it opens.
    EXPECT_EQ(state.cTradeno.trimmed(), QStringLiteral("R00001"));
    dialogs.verifyAllConsumed();

    // From here on every satellite is reported as missing, and each of the three buttons must
    // answer with the message instead of opening a window.
    form->satelliteAvailable = [](const QString&) { return false; };
    for (QPushButton* button : {static_cast<QPushButton*>(form->Cmdmenu1->seabtn), static_cast<QPushButton*>(form->Fpointer1->browbtn),
                                static_cast<QPushButton*>(form->Cmdmenu1->prnbtn)}) {
        messages.expect(QLatin1Char('S'), QStringLiteral("此功能尚未提供"), kOk);
        FormDriver::click(button);
    }
    messages.verifyAllConsumed();
    // A missing satellite leaves the form browsing.
    EXPECT_EQ(form->pCondflag(), 2);
}

}  // namespace
}  // namespace orlex::slips::testing
