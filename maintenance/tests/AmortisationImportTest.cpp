// The amortisation import window driven by clicks: plans and posted schedule rows from
// two CSV files, the conversions, the decision per asset in both modes over posted and
// transferred rows, the checks in their order, and bad input or a failing write that
// leave both tables as they were; and its column help.
#include <gtest/gtest.h>

#include "maintenance/forms/aspindoc.h"
#include "maintenance/forms/aspricein.h"
#include "maintenance/tests/ImportFixture.h"
#include "platform/db/TableWrites.h"
#include "platform/ui/forms/testing/EscapeOnStatus.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::maintenance {
namespace {

using ui::testing::FormDriver;
using testing::Rows;

// Clicks through the import window over a test database and compares both tables, as pipe-joined
// row strings, with what the CSV files should have produced. A test seeds stored rows with plan()
// and item(), writes its files, opens the form and calls run(), which scripts the one expected
// message before it clicks and checks afterwards that it came. plans() and items() then read the
// tables back. Seeding has to come before the run, because the import decides per asset by what is
// already stored.
constexpr char kPlanHeader[] = "astno,depsec,donesec,nodosec\r\n";
// The header has no depmark or accmark column. The import supplies those itself, which is why the
// queries below read them back as 1 and 0.
constexpr char kItemHeader[] = "astno,secno,bdepdate,edepdate,depdate,initdep,depcost,accdep,baldep\r\n";

class AmortisationImportTest : public testing::ImportFixture {
protected:
    // Mark 202 at "0" lets a run get past the method check. It is set in the constructor so that
    // it stands before a test opens a form; the test of the checks sets "1" to get the refusal.
    AmortisationImportTest() { setMark(202, QStringLiteral("0")); }
    // The window is started and made active before it is handed over, so that clicks reach it. The
    // caller owns the form, which goes away at the end of the test's scope.
    std::unique_ptr<aspricein> open() {
        auto form = std::make_unique<aspricein>(environment);
        form->start();
        FormDriver::showActive(form->form1());
        return form;
    }
    // Sets both paths, the mode (1 忽略, 2 取代), expects the message and clicks 匯入.
    void run(aspricein& form, const QString& plan, const QString& items, int mode, QChar kind, const QString& message) {
        // The paths are put straight into the boxes, replacing the preset C:\TEMP names, so a form
        // can be run again and again with other files.
        form.Planpath->Text1->setText(plan);
        form.Itempath->Text1->setText(items);
        FormDriver::click(form.Opkey1->button(mode));
        // The message has to be scripted before the click, since the import runs and reports
        // within that click.
        messages.expect(kind, message, 1);
        FormDriver::click(form.Importbtn);
        // Without this a run that ended silently would pass, as nothing else notices a message
        // that did not come.
        messages.verifyAllConsumed();
    }
    // rowid as the second key gives two plans of one asset a fixed order, so a duplicate shows up
    // as an extra row in a predictable place.
    Rows plans() { return rows("SELECT astno, deptype, sectype, depsec, donesec, nodosec FROM asprice ORDER BY astno, rowid"); }
    // Dates and the other amounts are left out here; the conversion test reads them with its own
    // query. depcost stays in because the tests use it to tell which source a row came from.
    Rows items() { return rows("SELECT astno, secno, depcost, depmark, accmark FROM aspitem ORDER BY astno, secno, rowid"); }
    // A failed ASSERT leaves this helper but not the calling test, so the test would go on with
    // the old rows still there.
    void deleteAll() {
        ASSERT_TRUE(db::deleteWhere(session, "asprice").ok());
        ASSERT_TRUE(db::deleteWhere(session, "aspitem").ok());
    }
    // donesec and nodosec are not given and read back as 0. A stored plan therefore ends in 0|0,
    // while the imported ones here carry a nodosec, such as 24|0|24 for B1.
    void plan(const char* astno, int depsec) {
        insert("asprice", {{"astno", c(astno)}, {"deptype", db::Value::numeric(1)}, {"sectype", db::Value::numeric(2)},
                           {"depsec", db::Value::numeric(depsec)}});
    }
    // accmark 1 stands for a period already transferred to accounting and 0 for one that is merely
    // posted; depmark is 1 in both cases.
    void item(const char* astno, int secno, int depcost, int accmark) {
        insert("aspitem", {{"astno", c(astno)}, {"secno", db::Value::numeric(secno)}, {"depcost", db::Value::numeric(depcost)},
                           {"depmark", db::Value::numeric(1)}, {"accmark", db::Value::numeric(accmark)}});
    }
};

TEST_F(AmortisationImportTest, APlanAndItsPostedPeriodWithTheValuesConverted) {
    auto form = open();
    EXPECT_EQ(form->form1()->windowTitle(), QStringLiteral("攤提資料轉入"));
    EXPECT_EQ(form->Planpath->Text1->text(), QStringLiteral("C:\\TEMP\\asprice.csv"));
    EXPECT_EQ(form->Itempath->Text1->text(), QStringLiteral("C:\\TEMP\\aspitem.csv"));
    EXPECT_EQ(form->Opkey1->value(), 2) << "取代 preselected";

    const QString planFile = write("Plan.CSV", QByteArray(kPlanHeader) +
                                                   "A0001,36,12,24\r\n"
                                                   "  ,1,1,1\r\n"                           // blank asset: no row
                                                   "ABCDEFGHIJKLMNOPQRSTUVWX,2.6,x,12y\r\n");  // cut; 3, 0 listed, 12
    // In the second row the asset loses its blanks, 3.4 becomes 3, and 2023/1/5 is accepted as
    // 20230105. The date with dashes and 30 February are stored blank and listed, and abc is
    // stored as 0 and listed. The empty accdep also becomes 0, but an empty value is not reported.
    const QString itemFile = write("items.csv", QByteArray(kItemHeader) +
                                                    "A0001,12,2023/01/01,2023/12/31,2023/12/31,36000,1000,12000,24000\r\n"
                                                    " B1 ,3.4,2023/1/5,2023-01-31,2023/02/30,\"1.5\",abc,,7\r\n");
    // the typed plan path differs in letter case from the file's name
    run(*form, dir.filePath(QStringLiteral("plan.csv")), itemFile, 2, QLatin1Char('S'),
        QStringLiteral("^更新完成\n攤提主檔: 讀入 2 筆, 新增 2 筆, 取代 0 筆, 略過 0 筆\n攤提明細: 讀入 2 筆, 新增 2 筆, 略過 0 筆\n"
                       "攤提主檔 截斷:\n第4行 astno\n"
                       "攤提主檔 無法辨識\\(存為0或空白日期\\):\n第4行 donesec\n"
                       "攤提明細 無法辨識\\(存為0或空白日期\\):\n第3行 edepdate\n第3行 depdate\n第3行 depcost$"));
    (void)planFile;
    // The 1 and 2 after the asset are deptype and sectype, which the file does not have; the
    // import fills them in.
    EXPECT_EQ(plans(), (Rows{"A0001|1|2|36|12|24", "ABCDEFGHIJKLMNOPQRST|1|2|3|0|12"}));
    // The trailing 1 and 0 are depmark and accmark: an imported period counts as posted but not
    // yet transferred.
    EXPECT_EQ(rows("SELECT astno, secno, bdepdate, edepdate, depdate, initdep, depcost, accdep, baldep, depmark, accmark "
                   "FROM aspitem ORDER BY astno"),
              (Rows{"A0001|12|20230101|20231231|20231231|36000|1000|12000|24000|1|0",
                    "B1|3|20230105|||1.5|0|0|7|1|0"}));
    EXPECT_TRUE(form->form1()->isVisible()) << "the window stays open";
}

TEST_F(AmortisationImportTest, AHeaderOnlyOrEmptyPlanFileStillAddsTheScheduleRows) {
    auto form = open();
    const QString itemFile = write("items.csv", QByteArray(kItemHeader) + "C1,1,,,,100,10,10,90\r\nC1,2,,,,100,10,20,80\r\n");
    // The second text is a file of no bytes at all, without even a header. It must be taken as
    // zero plans and not refused.
    for (const QByteArray& planText : {QByteArray(kPlanHeader), QByteArray()}) {
        deleteAll();
        // C1 has a stored plan but no line in the plan file, so skip mode has no plan row by which
        // to drop the asset and judges its periods one by one.
        plan("C1", 36);
        run(*form, write("plan.csv", planText), itemFile, 1, QLatin1Char('S'),
            QStringLiteral("^更新完成\n攤提主檔: 讀入 0 筆.*\n攤提明細: 讀入 2 筆, 新增 2 筆, 略過 0 筆$"));
        EXPECT_EQ(plans(), Rows{"C1|1|2|36|0|0"});
        EXPECT_EQ(items(), (Rows{"C1|1|10|1|0", "C1|2|10|1|0"})) << "beside the stored plan, in skip mode too";
    }
}

// Replace deletes every row of the asset, posted ones included; an asset with a period
// transferred to accounting is refused whole (the ledger holds that period), named in the
// report and counted.
TEST_F(AmortisationImportTest, SkipAndReplaceOverPostedAndTransferredRows) {
    // The numbers differ from the seeded plans (A1 60 against 36, D1 12 against 6), so the result
    // shows which plan survived. B1 comes twice and the first line wins: 24 stays and 99 is
    // dropped.
    const QString planFile = write("plan.csv", QByteArray(kPlanHeader) + "A1,60,0,60\r\nB1,24,0,24\r\nB1,99,0,99\r\nD1,12,0,12\r\n");
    // Each depcost is unique, with stored rows at 1xx and imported ones from 501 up. A1 brings
    // period 3, which is not stored; its absence afterwards proves that the asset was passed over
    // as a whole and not period by period.
    const QString itemFile = write("items.csv", QByteArray(kItemHeader) +
                                                    "A1,1,,,,0,501,0,0\r\nA1,2,,,,0,502,0,0\r\nA1,3,,,,0,503,0,0\r\n"
                                                    "B1,1,,,,0,601,0,0\r\nB1,1,,,,0,602,0,0\r\n"
                                                    "C1,4,,,,0,704,0,0\r\nC1,5,,,,0,705,0,0\r\nD1,1,,,,0,801,0,0\r\n");
    struct Case {
        int mode;
        QString message;
        Rows plans, items;
    };
    // In mode 1 the 8 schedule rows split into 2 added (601, 705) and 6 skipped: three of A1, then
    // 602, 704 and 801. In mode 2 D1 is replaced, so 801 is added as well, which gives 3 and 5. A1
    // then counts as refused and no longer as skipped.
    const Case cases[] = {
        {1, QStringLiteral("^更新完成\n攤提主檔: 讀入 4 筆, 新增 1 筆, 取代 0 筆, 略過 3 筆\n攤提明細: 讀入 8 筆, 新增 2 筆, 略過 6 筆$"),
         {"A1|1|2|36|0|0", "B1|1|2|24|0|24", "C1|1|2|12|0|0", "D1|1|2|6|0|0"},
         // A1 and D1 keep their plans and rows; the second B1 plan row and period are
         // dropped; C1 (absent from the plan file) gets period 5 beside its own period 4
         {"A1|1|101|1|1", "A1|2|102|1|0", "B1|1|601|1|0", "C1|4|104|1|0", "C1|5|705|1|0", "D1|1|111|1|0",
          "D1|2|112|1|0"}},
        {2, QStringLiteral("^更新完成\n攤提主檔: 讀入 4 筆, 新增 1 筆, 取代 1 筆, 略過 1 筆, 拒絕取代 1 筆\n"
                           "攤提明細: 讀入 8 筆, 新增 3 筆, 略過 5 筆\n"
                           "下列期別已轉入會計,其資產未取代\\(原攤提資料保留\\):\nA1 期別 1$"),
         {"A1|1|2|36|0|0", "B1|1|2|24|0|24", "C1|1|2|12|0|0", "D1|1|2|12|0|12"},
         // D1's posted rows all go for the imported one; A1 keeps everything it had
         {"A1|1|101|1|1", "A1|2|102|1|0", "B1|1|601|1|0", "C1|4|104|1|0", "C1|5|705|1|0", "D1|1|801|1|0"}},
    };
    // Both tables are seeded afresh for each mode, since the run before has changed them.
    for (const Case& k : cases) {
        deleteAll();
        plan("A1", 36);
        // One transferred period is enough to protect the asset: period 2 is not transferred, yet
        // it survives replace mode too.
        item("A1", 1, 101, 1);
        item("A1", 2, 102, 0);
        plan("C1", 12);
        item("C1", 4, 104, 0);
        plan("D1", 6);
        item("D1", 1, 111, 0);
        item("D1", 2, 112, 0);
        auto form = open();
        run(*form, planFile, itemFile, k.mode, QLatin1Char('S'), k.message);
        EXPECT_EQ(plans(), k.plans) << k.mode;
        EXPECT_EQ(items(), k.items) << k.mode;
    }
}

TEST_F(AmortisationImportTest, ChecksBadDataAndAFailingWriteChangeNothing) {
    // The asset is the one in the good files and the runs use replace mode, so a write that
    // slipped through would change these very rows.
    plan("A1", 36);
    item("A1", 1, 101, 0);
    const Rows plansBefore = plans(), itemsBefore = items();
    const QString good = write("plan.csv", QByteArray(kPlanHeader) + "A1,60,0,60\r\n");
    const QString goodItems = write("items.csv", QByteArray(kItemHeader) + "A1,1,,,,0,1,0,0\r\n");
    const QString missing = dir.filePath(QStringLiteral("none.csv"));
    auto form = open();
    struct Case {
        QString method, plan, items;
        QChar kind;
        QString message;
    };
    // The first case has both paths wrong and still gets the method message, so the method is
    // checked before the paths. A folder given as a path is refused like a missing file. A number
    // too wide for its column stops the import, unlike an overlong text, which is cut; in the last
    // case the good plan file is not stored either.
    const Case cases[] = {
        {QStringLiteral("1"), missing, missing, QLatin1Char('S'), QStringLiteral("^此攤提匯入功能攤提方式需採用平均法才行,請至參數做調整$")},
        {QStringLiteral("0"), missing, goodItems, QLatin1Char('S'), QStringLiteral("^主檔路徑輸入錯誤,請檢查$")},
        {QStringLiteral("0"), dir.path(), goodItems, QLatin1Char('S'), QStringLiteral("^主檔路徑輸入錯誤,請檢查$")},
        {QStringLiteral("0"), good, missing, QLatin1Char('S'), QStringLiteral("^明細檔路徑輸入錯誤,請檢查$")},
        {QStringLiteral("0"), write("wide.csv", QByteArray(kPlanHeader) + "A1,12345,0,0\r\n"), goodItems, QLatin1Char('W'),
         QStringLiteral("^匯入資料有誤,未更新任何資料\n攤提主檔 數值超過欄位寬度:\n第2行 depsec$")},
        {QStringLiteral("0"), good, write("wide2.csv", QByteArray(kItemHeader) + "A1,1000,,,,0,1,0,0\r\n"), QLatin1Char('W'),
         QStringLiteral("^匯入資料有誤,未更新任何資料\n攤提明細 數值超過欄位寬度:\n第2行 secno$")},
    };
    for (const Case& k : cases) {
        // The last case leaves the mark at "0", which the failing write below needs in order to
        // get as far as writing.
        setMark(202, k.method);
        run(*form, k.plan, k.items, 2, k.kind, k.message);
        EXPECT_EQ(plans(), plansBefore) << k.message.toStdString();
        EXPECT_EQ(items(), itemsBefore) << k.message.toStdString();
    }
    // The fault goes on the form's own session, through which the import writes, and is cleared
    // again before the tables are read back.
    form->session().setFaultInjection({2, false});
    run(*form, good, goodItems, 2, QLatin1Char('S'), QStringLiteral("^存檔不成功,請重存!$"));
    form->session().setFaultInjection({});
    EXPECT_EQ(plans(), plansBefore);
    EXPECT_EQ(items(), itemsBefore);
}

// Esc while the status window shows either file's reading, or the writing: the run stops
// with the message and neither table changes.
TEST_F(AmortisationImportTest, EscStopsTheRunWithNothingWritten) {
    // The stored asset is A1 and the files bring B1, so a row left behind by a stopped run would
    // show as a new asset.
    plan("A1", 36);
    const Rows plansBefore = plans(), itemsBefore = items();
    const QString planFile = write("plan.csv", QByteArray(kPlanHeader) + "B1,60,0,60\r\n");
    const QString itemFile = write("items.csv", QByteArray(kItemHeader) + "B1,1,2024/01/01,2024/01/31,2024/01/31,600,10,10,590\r\n");
    auto form = open();
    // One plan and one schedule row make the total of 2. Esc at 2 / 2 therefore comes as late as
    // the row count allows, and nothing may be kept even then.
    for (const char* phase : {"^資料讀取中 100%", "^資料寫入中 2 / 2 筆"}) {
        SCOPED_TRACE(phase);
        // The watcher has to exist before run(), which does not return until the import has ended.
        // It lives for one round, so the last run below is left undisturbed.
        ui::testing::EscapeOnStatus escape(messages, form->form1(), QString::fromUtf8(phase));
        run(*form, planFile, itemFile, 2, QLatin1Char('S'), QStringLiteral("^匯入已中止，未更新任何資料$"));
        // Proves that the status text really appeared and the key was sent.
        EXPECT_TRUE(escape.pressed());
        EXPECT_EQ(plans(), plansBefore);
        EXPECT_EQ(items(), itemsBefore);
    }
    // The same form with the same files now completes, so a stopped run leaves nothing behind that
    // blocks the next one.
    run(*form, planFile, itemFile, 2, QLatin1Char('S'), QStringLiteral("^更新完成\n攤提主檔: 讀入 1 筆, 新增 1 筆"));
    EXPECT_EQ(plans().size(), 2u);
}

TEST_F(AmortisationImportTest, BrowseFillsThePathsAndTheHelpListsTheColumns) {
    auto form = open();
    dialogs.expectFile(QStringLiteral("/data/in/plan one.csv"));
    FormDriver::click(form->Planbrowse);
    EXPECT_EQ(form->Planpath->Text1->text(), QStringLiteral("/data/in/plan one.csv"));
    dialogs.expectFile(QString());
    FormDriver::click(form->Itembrowse);
    EXPECT_EQ(form->Itempath->Text1->text(), QString()) << "a cancelled dialog leaves the box empty";
    // The button is checked just for asking for the help window by name; the window itself is
    // built directly below.
    dialogs.expectPick(QStringLiteral("aspindoc"), QString());
    FormDriver::click(form->Helpbtn);
    dialogs.verifyAllConsumed();

    aspindoc help(environment);
    help.start();
    EXPECT_EQ(help.form1()->windowTitle(), QStringLiteral("攤提匯入檔案欄位說明"));
    // The counts match the 4 and 9 columns of the two CSV headers. They are asserted because
    // item() returns null past the end of a list.
    ASSERT_EQ(help.Planlist->count(), 4);
    ASSERT_EQ(help.Itemlist->count(), 9);
    EXPECT_EQ(help.Planlist->item(0)->text(), QStringLiteral("(01)astno(財產編號)"));
    EXPECT_EQ(help.Itemlist->item(8)->text(), QStringLiteral("(09)baldep(期未帳面=資產總值-本期累折)"));
}

}  // namespace
}  // namespace orlex::maintenance
