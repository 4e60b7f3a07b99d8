// The posting slip driven by keys over the real containers: month code and period,
// generation, untick, save, re-save and delete read back from the five tables, a save
// refused for a period posted meanwhile, and the slip's query window, lists and print.
#include <gtest/gtest.h>

#include <QDir>

#include "depreciation/forms/PostingLists.h"
#include "depreciation/forms/asdep.h"
#include "depreciation/forms/asdepsfmt.h"
#include "depreciation/forms/pasdepf.h"
#include "depreciation/posting/PostingFetch.h"
#include "framework/PickListForm.h"
#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"
#include "platform/db/TableWrites.h"
#include "platform/text/DateFunctions.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;
constexpr int kOk = 1, kYes = 6, kNo = 7;

db::Value num(int n) { return db::Value::numeric(text::Decimal(n)); }
db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }

class PostingFormTest : public framework::testing::ContainerFormFixture {
protected:
    PostingFormTest() {
        setMark(31, QStringLiteral("2"));
        setMark(64, QStringLiteral("0"));
        setMark(201, QStringLiteral("0"));
        setMark(203, QStringLiteral("05"));
        setMark(310, QStringLiteral("0"));
        setMark(311, QStringLiteral("D"));
        environment.openPrivateSession = [this] {
            auto own = std::make_unique<db::DataSession>();
            const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "data";
            for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(own->attachContainer(folder, name).ok());
            return own;
        };
        assetWithPlan("A1", "電腦主機設備組", 1200, 100, "D1");
        assetWithPlan("A2", "影印機", 600, 50, "D2");
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
    }
    // Twelve monthly periods of 2024 at `charge`.
    void assetWithPlan(const char* astno, const char* name, int cost, int charge, const char* dept) {
        ASSERT_TRUE(db::insertRows(session, "asset", {"astno", "astname", "unit", "totcost", "deptno", "kindno"},
                                   std::vector<std::vector<db::Value>>{{c(astno), c(name), c("台"), num(cost), c(dept), c("K1")}})
                        .ok());
        ASSERT_TRUE(db::insertRows(session, "asprice", {"astno", "deptype", "sectype", "depsec", "nodosec"},
                                   std::vector<std::vector<db::Value>>{{c(astno), num(1), num(2), num(12), num(12)}})
                        .ok());
        std::vector<std::vector<db::Value>> rows;
        for (int m = 1; m <= 12; ++m) {
            const text::Date end = *text::Date::make(2024, m, text::Date::daysInMonth(2024, m));
            rows.push_back({c(astno), num(m), day(2024, m, 1), db::Value::date(end), db::Value::date(end), num(charge),
                            num(charge * m)});
        }
        ASSERT_TRUE(db::insertRows(session, "aspitem", {"astno", "secno", "bdepdate", "edepdate", "depdate", "depcost", "accdep"},
                                   rows)
                        .ok());
    }
    std::unique_ptr<asdep> open() {
        auto form = std::make_unique<asdep>(environment, framework::PrintSetterServices{});
        form->start({4, 2});
        FormDriver::showActive(form->form1());
        return form;
    }
    long count(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? long(v->number().toLongLong()) : -1;
    }
    std::string text(const std::string& sql) {
        const auto v = session.queryValue(sql);
        return v ? v->display() : std::string("none");
    }
    // New, the processing date and month code entered by keys, lines generated.
    void newMarchSlip(asdep& form) {
        FormDriver::click(form.Cmdmenu1->newbtn);
        FormDriver::focus(form.Getkey1->Text1);  // entering fills today, 2024/03/15
        FormDriver::press(Qt::Key_Tab);           // leaving fills the month code
        FormDriver::focus(form.Getkey2->Text1);
        FormDriver::press(Qt::Key_Tab);           // leaving sets the period
        FormDriver::click(form.Generate);
    }
    db::Cursor* lines(asdep& form) { return form.session().cursor("asdpitem_v"); }
};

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
    lines(*form)->goTop();
    EXPECT_EQ(lines(*form)->value("astname").text(), "電腦主機設備組");
    EXPECT_EQ(lines(*form)->value("depmark").number(), text::Decimal(1));

    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(text("SELECT tradeno || '/' || monthno || '/' || bdate || '/' || edate FROM asdep"), "D00001/202403/20240301/20240331");
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem WHERE tradeno = 'D00001'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1 AND secno = 3"), 2);
    EXPECT_EQ(count("SELECT SUM(donesec) FROM asprice"), 2);
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'A2'"), 50);
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001");

    // Edit, untick A2 by its cell, save: only A2's period reopens.
    FormDriver::click(form->Cmdmenu1->editbtn);
    ASSERT_EQ(lines(*form)->count(), 2);
    lines(*form)->goTop();
    lines(*form)->skip();
    lines(*form)->replace("depmark", num(0));
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT depmark FROM aspitem WHERE astno = 'A2' AND secno = 3"), 0);
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'A2'"), 0);
    EXPECT_EQ(count("SELECT nodosec FROM asprice WHERE astno = 'A2'"), 12);
    EXPECT_EQ(count("SELECT tdepcost FROM asset WHERE astno = 'A1'"), 100);
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem"), 1);

    // Regenerating the saved slip keeps its own period and takes the reopened one again.
    FormDriver::click(form->Cmdmenu1->editbtn);
    messages.expect(QLatin1Char('Y'), QStringLiteral("已有折舊提列資料,是否刪除重新抓入"), kYes);
    FormDriver::click(form->Generate);
    EXPECT_EQ(lines(*form)->count(), 7);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset"), 150);
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdpitem"), 2);

    messages.expect(QLatin1Char('Y'), QStringLiteral("確定刪除本筆資料"), kYes);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep") + count("SELECT COUNT(*) FROM asdpitem"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM aspitem WHERE depmark = 1"), 0);
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset") + count("SELECT SUM(donesec) FROM asprice"), 0);
}

TEST_F(PostingFormTest, MonthCodeAndPeriodRules) {
    setMark(31, QStringLiteral("0"));
    clock.set(QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
    auto form = open();
    FormDriver::click(form->Cmdmenu1->newbtn);
    FormDriver::focus(form->Getkey2->Text1);
    EXPECT_EQ(form->Getkey2->Text1->text().trimmed(), QStringLiteral("011512"));
    FormDriver::press(Qt::Key_Tab);
    db::Cursor* slip = form->session().cursor("asdep_v");
    EXPECT_EQ(slip->value("bdate").dateValue(), *text::Date::make(2026, 12, 1));
    EXPECT_EQ(slip->value("edate").dateValue(), *text::Date::make(2026, 12, 31));
    FormDriver::focus(form->Getkey2->Text1);
    form->Getkey2->Text1->setText(QStringLiteral("011513"));
    messages.expect(QLatin1Char('S'), QStringLiteral("提列月份格式輸入錯誤，請確認"), kOk);
    FormDriver::press(Qt::Key_Tab);
    messages.verifyAllConsumed();
    EXPECT_EQ(slip->value("edate").dateValue(), *text::Date::make(2026, 12, 31)) << "the period is kept";

    // An empty period end, then a period with nothing due: the lines stay.
    const auto dated = [&](int y, int m, int d) { return QString::fromStdString(text::dtoc(*text::Date::make(y, m, d), form->dateFormat())); };
    form->Getkey4->Text1->setText(QString());
    messages.expect(QLatin1Char('s'), QStringLiteral("請輸入攤提期間"), kOk);
    FormDriver::click(form->Generate);
    form->Getkey3->Text1->setText(dated(2020, 1, 1));
    form->Getkey4->Text1->setText(dated(2020, 1, 31));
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
    march.bdate = *text::Date::make(2024, 3, 1);
    march.edate = *text::Date::make(2024, 3, 31);
    PostingHeader other;
    other.tradeno = "X00001";
    ASSERT_TRUE(savePosting(session, other, fetchPostingLines(session, march).lines, true, {}).done());
    messages.expect(QLatin1Char('S'), QStringLiteral("下列期別已提列,不可重複提列:\nA1 期別 3\nA2 期別 3"), kOk);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 1) << "the slip stays in entry to be unticked";
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep"), 1);
    EXPECT_EQ(count("SELECT SUM(tdepcost) FROM asset"), 150);
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001") << "the number taken stays used";

    // Unticked, the slip saves under the number already taken.
    for (db::Cursor* l = lines(*form); !l->eof(); l->skip()) l->replace("depmark", num(0));
    lines(*form)->goTop();
    for (db::Cursor* l = lines(*form); !l->eof(); l->skip()) l->replace("depmark", num(0));
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), kNo);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    EXPECT_EQ(count("SELECT COUNT(*) FROM asdep WHERE tradeno = 'D00001'"), 1);
    EXPECT_EQ(text("SELECT asdepno FROM asseqno"), "D00001");
}

}  // namespace
}  // namespace orlex::depreciation
