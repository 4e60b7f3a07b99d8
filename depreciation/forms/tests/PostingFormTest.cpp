// The posting slip driven by keys over the real containers: month code and period,
// generation, untick, save, re-save and delete read back from the five tables, a save
// refused for a period posted meanwhile, and the slip's query window, lists and print.
#include <gtest/gtest.h>

#include <QDir>
#include <QTableView>

#include "depreciation/forms/PostingLists.h"
#include "depreciation/forms/asdep.h"
#include "depreciation/forms/asdepsfmt.h"
#include "depreciation/forms/astdep.h"
#include "depreciation/forms/pasdepf.h"
#include "depreciation/posting/PostingFetch.h"
#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "framework/testing/WhenShown.h"
#include "platform/db/TableWrites.h"
#include "platform/text/DateFunctions.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;
// Answers that scripted message boxes return, numbered as Windows numbers OK, Yes and No.
constexpr int kOk = 1, kYes = 6, kNo = 7;
constexpr int kCharge = 8, kTick = 9;  // grid columns "本期提列" and "提列"

// For whole numbers only; fractions go through amount().
db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }
// The optional from make() is dereferenced unchecked, so the three numbers must form a real
// calendar date.
db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }
// Taking text keeps fractions such as 200.125 exact, which the rounding checks on the print depend
// on. The text must parse, as the result is dereferenced unchecked.
db::Value amount(const char* n) { return db::Value::numeric(*text::Decimal::parse(n)); }

// The form works on a private session of its own, while the assertions query the fixture's
// session. A value read back through count() or text() has therefore been stored, and is not just
// held in the form's cursors.
class PostingFormTest : public framework::testing::ContainerFormFixture {
protected:
    PostingFormTest() {
        // With "2" the month code carries the Gregorian year, 202403 for March 2024.
        // MonthCodeAndPeriodRules switches to "0" and gets the ROC form instead.
        setMark(31, QStringLiteral("2"));
        setMark(64, QStringLiteral("0"));
        setMark(201, QStringLiteral("0"));
        setMark(203, QStringLiteral("05"));
        setMark(310, QStringLiteral("0"));
        setMark(311, QStringLiteral("D"));
        // The slip form takes its session from this hook. It captures the fixture, so it must not
        // be called after the fixture is gone.
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            // EXPECT is required here: a failing ASSERT does a plain return, which does not
            // compile in a lambda that returns a session.
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
        // The two charges differ so that sums show which asset was posted: 100 is A1 alone, 50 is
        // A2 alone, and 150 is one month of both.
        assetWithPlan("A1", "電腦主機設備組", 1200, 100, "D1");
        assetWithPlan("A2", "影印機", 600, 50, "D2");
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
    }
    // Twelve monthly periods of 2024 at `charge`.
    void assetWithPlan(const char* astno, const char* name, int cost, int charge, const char* dept) {
        // A failing ASSERT leaves only this helper, not the constructor that called it, so a test
        // may still run on with a partly filled plan.
        ASSERT_TRUE(db::insertRows(session, "asset", {"astno", "astname", "unit", "totcost", "deptno", "kindno"},
                                   std::vector<std::vector<db::Value>>{{c(astno), c(name), c("台"), num(cost), c(dept), c("K1")}})
                        .ok());
        // All twelve periods start as not done. The first test relies on nodosec returning to 12
        // once the only posting of A2 is undone.
        ASSERT_TRUE(db::insertRows(session, "asprice", {"astno", "deptype", "sectype", "depsec", "nodosec"},
                                   std::vector<std::vector<db::Value>>{{c(astno), num(1), num(2), num(12), num(12)}})
                        .ok());
        std::vector<std::vector<db::Value>> rows;
        // The period number equals the month, so March is secno 3 in the checks below. The last
        // column is the running total: for A1 in March, 100 * 3 = 300. The posting mark is left
        // out, so the rows start unposted.
        for (int m = 1; m <= 12; ++m) {
            // The month's length is computed, so February of the leap year 2024 ends on the 29th.
            // The same date serves as period end and as depreciation date.
            const text::Date end = *text::Date::make(2024, m, text::Date::daysInMonth(2024, m));
            rows.push_back({c(astno), num(m), day(2024, m, 1), db::Value::date(end), db::Value::date(end), num(charge),
                            num(charge * m)});
        }
        ASSERT_TRUE(db::insertRows(session, "aspitem", {"astno", "secno", "bdepdate", "edepdate", "depdate", "depcost", "accdep"},
                                   rows)
                        .ok());
    }
    // Hands over a started and active form. It has to be active before any test drives it, because
    // key presses go to the window that has the focus. The caller owns the form and must keep it
    // alive while using its cursors.
    std::unique_ptr<asdep> open() {
        auto form = std::make_unique<asdep>(environment, framework::PrintSetterServices{});
        form->start({4, 2});
        FormDriver::showActive(form->form1());
        return form;
    }
    // Gives -1 when the query yields no value, so that case differs from a true zero. Sums are
    // read as whole numbers too.
    long count(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? long(v->number().toLongLong()) : -1;
    }
    // Returns the display form of a single value, so a date column reads 2024/03/15. Dates joined
    // with || inside the SQL skip that formatting and read 20240315.
    std::string text(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? v->display() : std::string("none");
    }
    // New, the processing date and month code entered by keys, lines generated.
    void newMarchSlip(asdep& form) {
        // The steps build on one another: the date gives the month code, the month code gives the
        // period, and generation looks for rows due in that period. Skipping a field would leave
        // Generate without the March dates.
        FormDriver::click(form.Cmdmenu1->newbtn);
        FormDriver::focus(form.Getkey1->Text1);  // entering fills today, 2024/03/15
        FormDriver::press(Qt::Key_Tab);           // leaving fills the month code
        FormDriver::focus(form.Getkey2->Text1);
        FormDriver::press(Qt::Key_Tab);           // leaving sets the period
        FormDriver::click(form.Generate);
    }
    // The lines being edited live in the form's own session; looking this cursor up in the
    // fixture's session would not reach them. They include unsaved changes and blank rows.
    db::Cursor* lines(asdep& form) { return form.session().cursor("asdpitem_v"); }
};

// One slip goes through its whole life, and each stage starts from the tables the previous one
// left. A changed expectation early on therefore shifts the numbers in the later stages.
TEST_F(PostingFormTest, GenerateUntickSaveResaveAndDelete) {
    auto form = open();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("提列折舊管理系統"));
    newMarchSlip(*form);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("D00001")) << "the number shown on New";
    db::Cursor* slip = form->session().cursor("asdep_v");
    EXPECT_EQ(slip->value("monthno").text(), "202403");
    EXPECT_EQ(slip->value("bdate").display(), "2024/03/01");
    EXPECT_EQ(slip->value("edate").display(), "2024/03/31");
    ASSERT_EQ(lines(*form)->count(), 2 + 5) << "two due rows and mark 203's five blank lines";
    // Values are read from the current row, so the cursor is placed on the first line before A1 is
    // checked.
    lines(*form)->goTop();
    EXPECT_EQ(lines(*form)->value("astname").text(), "電腦主機設備組");
    // Generated lines arrive already ticked, so a save without further input posts them all.
    EXPECT_EQ(lines(*form)->value("depmark").number(), text::Decimal(1));

    // The answer is queued before the click because the message comes up while the click is still
    // being handled. Answering No ends entry and puts the form in browse, condition flag 2.
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(text("SELECT tradeno || '/' || monthno || '/' || bdate || '/' || edate FROM asdep"), "D00001/202403/20240301/20240331");
    // Only the two asset lines are stored; the five blank ones are dropped on saving.
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem WHERE tradeno = 'D00001'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1 AND secno = 3"), 2);
    // One finished period for each of the two assets.
    EXPECT_EQ(count("SELECT SUM(donesec) FROM asprice"), 2);
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'A2'"), 50);
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001");

    // Edit: the charge cell takes no typing; A2 unticked with Space, ticked again with a
    // click and unticked by a click on its tick; saved, only A2's period reopens.
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Reopening the saved slip brings back its stored lines without the five blank ones added by
    // generation.
    ASSERT_EQ(lines(*form)->count(), 2);
    QTableView* grid = form->Xbrowse1->Grid1;
    EXPECT_FALSE(FormDriver::typeIntoCell(grid, 1, kCharge, QStringLiteral("999")));
    EXPECT_EQ(FormDriver::cellText(grid, 1, kCharge).trimmed(), QStringLiteral("50"));
    // This click only moves to the cell. If it also toggled the tick, the Space that follows would
    // set it again and the next check would fail.
    FormDriver::clickCell(grid, 1, kTick);
    FormDriver::press(Qt::Key_Space);
    EXPECT_FALSE(FormDriver::tickPainted(grid, 1, kTick)) << "Space unticks";
    FormDriver::clickCellTick(grid, 1, kTick);
    EXPECT_TRUE(FormDriver::tickPainted(grid, 1, kTick)) << "a click ticks again";
    FormDriver::clickCellTick(grid, 1, kTick);
    EXPECT_FALSE(FormDriver::tickPainted(grid, 1, kTick));
    EXPECT_TRUE(FormDriver::tickPainted(grid, 0, kTick));
    // No question is queued for this save: the prompt to continue belongs to saving a new slip.
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // Unticking undoes A2 in every place the first save touched: the mark on the period, the total
    // on the asset, the count of open periods and the slip line. A1 keeps its 100.
    EXPECT_EQ(count("SELECT depmark FROM aspitem WHERE astno = 'A2' AND secno = 3"), 0);
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'A2'"), 0);
    EXPECT_EQ(count("SELECT nodosec FROM asprice WHERE astno = 'A2'"), 12);
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'A1'"), 100);
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem"), 1);

    // Regenerating the saved slip keeps its own period and takes the reopened one again.
    FormDriver::click(form->Cmdmenu1->editbtn);
    // Yes discards the lines on the slip and fetches again. A1's March period is already marked as
    // posted, but by this very slip, so it must be offered again next to the reopened A2: two
    // lines plus five blank ones make 7.
    messages.expect(QLatin1Char('Y'), QStringLiteral("已有折舊提列資料,是否刪除重新抓入"), kYes);
    FormDriver::click(form->Generate);
    EXPECT_EQ(lines(*form)->count(), 7);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // 100 + 50. A total of 250 would mean that A1's earlier posting had not been taken back before
    // the slip was posted again.
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset"), 150);
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem"), 2);

    messages.expect(QLatin1Char('Y'), QStringLiteral("確定刪除本筆資料"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep") + count("SELECT COUNT(*) FROM asdpitem"), 0);
    // Deleting the slip reverses its postings as well, so marks, totals and period counts are back
    // where the fixture put them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 0);
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset") + count("SELECT SUM(donesec) FROM asprice"), 0);
}

TEST_F(PostingFormTest, MonthCodeAndPeriodRules) {
    setMark(31, QStringLiteral("0"));
    // The ROC year is the Gregorian year less 1911, so 2026 becomes 115 and December 2026 is
    // written 011512. December also checks that the period end stays within the year.
    clock.set(QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Getkey2->Text1);
    EXPECT_EQ(form->Getkey2->Text1->text().trimmed(), QStringLiteral("011512"));
    FormDriver::press(Qt::Key_Tab);
    db::Cursor* slip = form->session().cursor("asdep_v");
    EXPECT_EQ(slip->value("bdate").dateValue(), *text::Date::make(2026, 12, 1));
    EXPECT_EQ(slip->value("edate").dateValue(), *text::Date::make(2026, 12, 31));
    // Month 13 does not exist. The code is refused on leaving the field, and the December period
    // set before must survive.
    FormDriver::typeOver(form->Getkey2->Text1, QStringLiteral("011513"));
    messages.expect(QLatin1Char('S'), QStringLiteral("提列月份格式輸入錯誤，請確認"), kOk);
    FormDriver::press(Qt::Key_Tab);
    messages.verifyAllConsumed();
    EXPECT_EQ(slip->value("edate").dateValue(), *text::Date::make(2026, 12, 31)) << "the period is kept";

    // An empty period end, then a period with nothing due: the lines stay.
    const auto dated = [&](int y, int m, int d) { return QString::fromStdString(text::dtoc(*text::Date::make(y, m, d), form->dateFormat())); };
    FormDriver::typeOver(form->Getkey4->Text1, QString());
    FormDriver::press(Qt::Key_Delete);
    messages.expect(QLatin1Char('s'), QStringLiteral("請輸入攤提期間"), kOk);
    FormDriver::click(form->Generate);
    FormDriver::typeOver(form->Getkey3->Text1, dated(2020, 1, 1));
    FormDriver::typeOver(form->Getkey4->Text1, dated(2020, 1, 31));
    // January 2020 lies before every planned period, so the fetch finds nothing. After No the slip
    // holds no lines, not even the blank ones that a successful fetch adds.
    messages.expect(QLatin1Char('Y'), QStringLiteral("依類別代號、部門代號、攤提時間的條件下，查無此資料"), kNo);
    FormDriver::click(form->Generate);
    messages.verifyAllConsumed();
    EXPECT_EQ(lines(*form)->count(), 0);
}

TEST_F(PostingFormTest, ASaveRefusedForAPeriodPostedMeanwhileStaysInEntry) {
    auto form = open();
    newMarchSlip(*form);
    // Another workstation saves a slip over the same March rows first.
    PostingFetchCriteria march;
    // These rows can still be fetched because the open form has only generated its lines.
    // Generating neither marks nor reserves anything in the tables.
    march.bdate = *text::Date::make(2024, 3, 1);
    march.edate = *text::Date::make(2024, 3, 31);
    PostingHeader other;
    other.tradeno = "X00001";
    // Posts through the fixture's session under a number set by hand, so the number sequence is
    // not touched and the D00001 seen later can only come from the form.
    ASSERT_TRUE(savePosting(session, other, fetchPostingLines(session, march).lines, true, {}).done());
    // The refusal names every clashing asset and period, one per line, not just the first.
    messages.expect(QLatin1Char('S'), QStringLiteral("下列期別已提列,不可重複提列:\nA1 期別 3\nA2 期別 3"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 1) << "the slip stays in entry to be unticked";
    // The one slip is X00001, and the total of 150 below is its posting alone. Had the refused
    // save written anything, the total would be higher.
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep"), 1);
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset"), 150);
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001") << "the number taken stays used";

    // Unticked, the slip has nothing left to post and is not saved.
    for (int row = 0; row < 2; ++row) FormDriver::clickCellTick(form->Xbrowse1->Grid1, row, kTick);
    EXPECT_FALSE(FormDriver::tickPainted(form->Xbrowse1->Grid1, 0, kTick));
    messages.expect(QLatin1Char('S'), QStringLiteral("沒有勾選提列的資料,不需存檔"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep"), 1);
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001");
}

// A slip with nothing ticked is not saved and takes no number: after a period with
// nothing due, and after every line is unticked.
TEST_F(PostingFormTest, ASlipWithNoTickedLineIsNotSaved) {
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::typeOver(form->Getkey3->Text1, QStringLiteral("2020/01/01"));
    FormDriver::typeOver(form->Getkey4->Text1, QStringLiteral("2020/01/31"));
    // The question is answered Yes here and No in MonthCodeAndPeriodRules. Even after Yes the slip
    // has no line to post, so the save that follows is refused.
    messages.expect(QLatin1Char('Y'), QStringLiteral("依類別代號、部門代號、攤提時間的條件下，查無此資料"), kYes);
    FormDriver::click(form->Generate);
    messages.expect(QLatin1Char('S'), QStringLiteral("沒有勾選提列的資料,不需存檔"), kOk);
    // Saves by the access key, a route the other tests do not take, so the check for ticked lines
    // is shown to hold for the keyboard as well as the button.
    FormDriver::accessKey(form->form1(), QLatin1Char('S'));
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 1) << "the slip stays in entry";

    FormDriver::typeOver(form->Getkey3->Text1, QStringLiteral("2024/03/01"));
    FormDriver::typeOver(form->Getkey4->Text1, QStringLiteral("2024/03/31"));
    // No question about replacing lines is queued, because the earlier fetch left none on the
    // slip.
    FormDriver::click(form->Generate);
    ASSERT_EQ(lines(*form)->count(), 7);
    for (int row = 0; row < 2; ++row) FormDriver::clickCellTick(form->Xbrowse1->Grid1, row, kTick);
    EXPECT_FALSE(FormDriver::tickPainted(form->Xbrowse1->Grid1, 1, kTick));
    messages.expect(QLatin1Char('S'), QStringLiteral("沒有勾選提列的資料,不需存檔"), kOk);
    FormDriver::accessKey(form->form1(), QLatin1Char('S'));
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep") + count("SELECT COUNT(*) FROM asdpitem"), 0);
    // An aggregate returns a row even over an empty table, so an unused sequence reads as empty
    // text, and any number taken would appear in it.
    EXPECT_EQ(text("SELECT group_concat(asdepno) FROM asseqno"), "") << "no number taken";
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 0);
}

// Editing a saved slip's header stores the change: the processing date typed over.
TEST_F(PostingFormTest, AnEditedHeaderIsStored) {
    auto form = open();
    newMarchSlip(*form);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    // Fixes the stored date before the edit, so the later 2024/03/20 can only come from the second
    // save.
    ASSERT_EQ(text("SELECT datadate FROM asdep"), "2024/03/15");
    FormDriver::click(form->Cmdmenu1->editbtn);
    FormDriver::typeOver(form->Getkey1->Text1, QStringLiteral("2024/03/20"));
    FormDriver::press(Qt::Key_Tab);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(text("SELECT datadate FROM asdep"), "2024/03/20");
    // The lines are still two: saving the header again must not add them a second time.
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem WHERE tradeno = 'D00001'"), 2);
}

TEST_F(PostingFormTest, AFailedSaveChangesNoTableAndKeepsTheNumberUsed) {
    auto form = open();
    newMarchSlip(*form);
    db::FaultInjection faults;
    faults.failWriteNumber = 3;  // after the number's own write, inside the posting
    // The fault is set on the form's session only, so the fixture's own queries keep working. It
    // is set after generation so that the counted writes are those of the save.
    form->session().setFaultInjection(faults);
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功,請重存!"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // Cleared before going on, as the next save through this session has to succeed.
    form->session().setFaultInjection({});
    EXPECT_EQ(form->pCondflag(), 2) << "mark 64 \"0\": back to browse";
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep") + count("SELECT COUNT(*) FROM asdpitem"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 0);
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset") + count("SELECT SUM(donesec) FROM asprice"), 0);
    // The number is stored apart from the posting, so rolling the posting back does not return it.
    // That is why the next slip below becomes D00002.
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001") << "the taken number stays used";

    // A re-save whose commit fails leaves the saved slip as it was.
    newMarchSlip(*form);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("D00002"));
    FormDriver::click(form->Cmdmenu1->editbtn);
    FormDriver::clickCellTick(form->Xbrowse1->Grid1, 1, kTick);
    // Resetting first drops the failing write number. All writes then pass and the failure comes
    // at the commit, the last point at which the whole re-save must be undone.
    faults = {};
    faults.failCommit = true;
    form->session().setFaultInjection(faults);
    messages.expect(QLatin1Char('S'), QStringLiteral("存檔不成功,請重存!"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    form->session().setFaultInjection({});
    // The untick of A2 is lost with the failed commit: both lines, both marks and the full 100 +
    // 50 are still there.
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem WHERE tradeno = 'D00002'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 2);
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset"), 150);
    EXPECT_EQ(count("SELECT SUM(donesec) FROM asprice"), 2);
}

TEST_F(PostingFormTest, SatellitesFindListAndPrintTheSlips) {
    // Two saved slips: March for category K1 on 2024/03/31, April without one on 2024/04/30.
    for (const auto& [number, month, kind] : {std::tuple{"D00001", 3, "K1"}, std::tuple{"D00002", 4, ""}}) {
        // Only the dates are set, so both assets are fetched for each month. The category and
        // department go on the slip header below and do not narrow its lines.
        PostingFetchCriteria due;
        due.bdate = *text::Date::make(2024, month, 1);
        due.edate = *text::Date::make(2024, month, text::Date::daysInMonth(2024, month));
        PostingHeader h;
        h.tradeno = number;
        h.datadate = due.edate;
        h.bdate = due.bdate;
        h.edate = due.edate;
        h.kindno = kind;
        h.deptno = "D1";
        ASSERT_TRUE(savePosting(session, h, fetchPostingLines(session, due).lines, true, {}).done());
    }
    // Each block opens a fresh window, so the field states and dates left by one query cannot
    // affect the next.
    const auto query = [&] {
        auto window = std::make_unique<asdepsfmt>(environment);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    };
    {
        auto window = query();
        EXPECT_EQ(window->DatadateFrom->date(), text::Date::make(2024, 3, 31)) << "the earliest processing date";
        // The category picked from its list (which disables nothing), then a date typed.
        FormDriver::focus(window->Kindno->Text1);
        dialogs.expectPick(QStringLiteral("seekastkind"), QStringLiteral("K1"));
        FormDriver::press(Qt::Key_F2);
        EXPECT_EQ(window->Kindno->Text1->text().trimmed(), QStringLiteral("K1"));
        // 2030 lies after both slips. If the date still counted, the list would be empty, so
        // finding one slip proves that the category alone decides.
        FormDriver::typeOver(window->DatadateFrom, QString::fromStdString(text::dtoc(*text::Date::make(2030, 1, 1), window->dateFormat())));
        FormDriver::press(Qt::Key_Tab);
        EXPECT_FALSE(window->Tradeno->isEnabled());
        // The callback runs while the list is being opened and looks at the cursor the query
        // window has just selected.
        dialogs.expectPick(QStringLiteral("lookasdep"), QString(), [&](const ui::PickRequest&) {
            EXPECT_EQ(session.selected()->count(), 1) << "a category ignores the changed dates";
            EXPECT_EQ(session.selected()->value("tradeno").text(), "D00001");
        });
        FormDriver::click(window->Okbtn);
    }
    {
        auto window = query();
        dialogs.expectPick(QStringLiteral("lookasdep"), QString(), [&](const ui::PickRequest&) {
            EXPECT_EQ(session.selected()->count(), 2) << "the whole range lists every slip";
        });
        FormDriver::click(window->Okbtn);
        dialogs.verifyAllConsumed();
    }
    {
        auto window = query();
        FormDriver::click(window->Cancelbtn);
        // The cancel mark is padded with blanks to ten characters, so a comparison with the bare
        // word would not match.
        EXPECT_EQ(state.cTradeno, QStringLiteral("NOSHOW    "));
    }

    // From the slip: a cancelled result list and a cancelled browse end on the first slip.
    auto form = open();
    // Moves to the last slip first. Otherwise the form would already stand on D00001 and the
    // return to the first slip would prove nothing.
    FormDriver::click(form->Fpointer1->endbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("D00002"));
    // A cancelled query window.
    framework::testing::whenShown<asdepsfmt>([](asdepsfmt& window) { FormDriver::click(window.Cancelbtn); });
    FormDriver::click(form->Cmdmenu1->seabtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("D00001"));
    FormDriver::click(form->Fpointer1->endbtn);
    dialogs.expectPick(QStringLiteral("lookasdepbrs"), QStringLiteral("NOSHOW"), [&](const ui::PickRequest& request) {
        // The environment is copied so that only this list uses the form's session; the fixture's
        // environment keeps its own.
        framework::FormEnvironment own = environment;
        own.session = &form->session();
        framework::PickListForm browse(own, lookasdepbrs(state));
        browse.start({request.startValue, 5, 20});
        EXPECT_EQ(browse.Showgrid1->Grid1->model()->rowCount(), 2);
        // The first slip was saved with K1 only, so the name shown here has been looked up from
        // the category table.
        EXPECT_EQ(browse.Showgrid1->Grid1->model()->index(0, 3).data().toString().trimmed(), QStringLiteral("電腦設備"));
    });
    FormDriver::click(form->Fpointer1->browbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("D00001"));
    dialogs.verifyAllConsumed();

    framework::PickListForm pick(environment, seekasdep(session));
    pick.start({QStringLiteral("D00002"), 5, 20});
    ASSERT_EQ(pick.Showgrid1->Grid1->model()->rowCount(), 1) << "from the start value on";

    // The print shows the asset's present full name and the stored amounts with their total.
    ASSERT_TRUE(db::updateWhere(session, "asset",
                                {db::FieldAssignment::set("astname", c("電腦主機設備組第二代高效能伺服器機櫃"))}, "astno = 'A1'")
                    .ok());
    const QString path = dir.filePath(QStringLiteral("slip.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    // The print takes the slip to show from the shared state, so the number is set before it
    // starts.
    state.cTradeno = QStringLiteral("D00001");
    pasdepf print(environment, printing.services);
    print.start();
    FormDriver::showActive(print.form1());
    ASSERT_TRUE(FormDriver::click(print.Prtseter1->prvbtn));
    const QString printed = framework::testing::pdfText(path);
    EXPECT_TRUE(printed.contains(QStringLiteral("電腦主機設備組第二代高效能伺服器機櫃"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("150"))) << "the total of the two charges";
    EXPECT_TRUE(printed.contains(QStringLiteral("資訊部")));
}

// The posting slip's dates and amounts under the ROC and the Gregorian date setting with
// no and with two amount decimals (mark 201), each a whole printed word.
TEST_F(PostingFormTest, ThePrintsDatesAndAmountsFollowTheSettings) {
    // Inserted directly and not saved through a form, so the line can carry fractions that the
    // monthly plans never produce.
    insert("asdep", {{"tradeno", c("D00009")}, {"datadate", day(2024, 1, 31)}, {"bdate", day(2024, 1, 1)},
                     {"edate", day(2024, 1, 31)}});
    insert("asdpitem", {{"tradeno", c("D00009")}, {"line_no", num(1)}, {"astno", c("A1")}, {"totcost", amount("10000.5")},
                        {"restcost", amount("1000")}, {"accdep", amount("2400.25")}, {"depcost", amount("200.125")}});
    const QString path = dir.filePath(QStringLiteral("slip.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    // Both rounds write to the same file, so the text has to be read inside the loop before the
    // next round replaces it.
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian, 2" : "roc, 0");
        useDateAndAmountSettings(gregorian);
        state.cTradeno = QStringLiteral("D00009");
        pasdepf print(environment, printing.services);
        print.start();
        FormDriver::showActive(print.form1());
        ASSERT_TRUE(FormDriver::click(print.Prtseter1->prvbtn));
        const QString printed = framework::testing::pdfText(path);
        // Halves round up: 10000.5 prints as 10001 without decimals, and 200.125 as 200.13 with
        // two. In ROC years 2024 is 113. Whole words matter because 1000 is also the beginning of
        // 10001 and would be found there even if its own amount were missing.
        for (const char* word :
             gregorian ? std::vector<const char*>{"處理日期:2024/01/31", "攤提期間:2024/01/01", "2024/01/31", "10000.50", "1000.00",
                                                  "2400.25", "200.13"}
                       : std::vector<const char*>{"處理日期:113.01.31", "攤提期間:113.01.01", "113.01.31", "10001", "1000", "2400",
                                                  "200"})
            EXPECT_TRUE(framework::testing::printedWord(printed, QString::fromUtf8(word))) << word << "\n" << printed.toStdString();
        EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(printed, gregorian)) << printed.toStdString();
    }
}

TEST_F(PostingFormTest, BatchFormPlansTheMatchingAssets) {
    // The three assets differ in one point each: B1 can be planned, B2 has no years of use, and B3
    // has another condition.
    ASSERT_TRUE(db::insertRows(session, "asset", {"astno", "totcost", "nusey", "usem", "condno", "getdate"},
                               std::vector<std::vector<db::Value>>{{c("B1"), num(700), num(3), num(0), c("01"), day(2021, 1, 1)},
                                                                   {c("B2"), num(700), num(0), num(0), c("01"), day(2021, 1, 1)},
                                                                   {c("B3"), num(700), num(3), num(0), c("02"), day(2021, 1, 1)}})
                    .ok());
    auto form = std::make_unique<astdep>(environment);
    form->start({4, 6});
    FormDriver::showActive(form->form1());
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("資產整批攤提作業處理"));
    EXPECT_EQ(form->pCondflag(), 3);
    // The range opens on the lowest and highest asset numbers, so it also covers A1 and A2, which
    // already have plans.
    EXPECT_EQ(form->AstnoFrom->Text1->text().trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(form->AstnoTo->Text1->text().trimmed(), QStringLiteral("B3"));
    // The posting date appears only once posting is switched on. Visibility is asked relative to
    // the form, so the result reflects the control's own state.
    EXPECT_FALSE(form->PostUpTo->isVisibleTo(form->form1()));
    FormDriver::click(form->Post);
    EXPECT_TRUE(form->PostUpTo->isVisibleTo(form->form1()));
    FormDriver::typeOver(form->PostUpTo, QString::fromStdString(text::dtoc(*text::Date::make(2022, 12, 31), form->dateFormat())));
    // The picked condition comes back padded to five characters with a comma after it, and the
    // form shows it unchanged.
    dialogs.expectPick(QStringLiteral("condsel"), QStringLiteral("01   ,"));
    FormDriver::click(form->PickConditions);
    EXPECT_EQ(form->Conditions->text(), QStringLiteral("01   ,"));
    // The complaint about B2 comes first and does not stop the run; the closing message still
    // follows, and B1 is planned.
    messages.expect(QLatin1Char('S'), QStringLiteral("財產編號:B2年限為輸入,請檢查"), kOk);
    messages.expect(QLatin1Char('S'), QStringLiteral("更新完成"), kOk);
    FormDriver::click(form->Okbtn);
    messages.verifyAllConsumed();
    dialogs.verifyAllConsumed();
    // Three years of use give three yearly periods. The two that are due by 2022/12/31 are posted
    // at once and the third stays open.
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'B1'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'B1' AND depmark = 1"), 2);
    EXPECT_EQ(count("SELECT donesec FROM asprice WHERE astno = 'B1'"), 2);
    // 700 over three years is 233 a year in whole units, and two posted years make 466.
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'B1'"), 466);
    EXPECT_EQ(count("SELECT COUNT(*) FROM asprice WHERE astno IN ('B2', 'B3')"), 0) << "B3's condition is not listed";
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE astno = 'A1'"), 12) << "an existing plan stays";
}

}  // namespace
}  // namespace orlex::depreciation
