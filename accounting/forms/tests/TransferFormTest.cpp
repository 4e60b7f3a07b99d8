// The transfer form driven by keys over the real containers: a slip loaded, built and
// saved into the six tables, the load's criteria, the number field's modes, Undo and Delete.
#include <gtest/gtest.h>

#include <QTableView>

#include "accounting/forms/astacc.h"
#include "framework/testing/ContainerFormFixture.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/testing/FormDriver.h"

namespace orlex::accounting {
namespace {

using ui::testing::FormDriver;
using strings = std::vector<std::string>;

// Drives the transfer form by keys and clicks from the load of depreciation rows to the saved
// slip, and checks the tables after each step. A load puts the matching schedule rows into the
// held slip, a build turns the ticked rows into voucher lines, and the save writes slip and
// vouchers and marks the schedule rows as transferred. The helpers follow that order, since a
// build needs loaded rows. counts() sums up all six tables in one string, so a test can show that
// a step wrote nothing.
db::Value num(const char* t) { return db::Value::numeric(*text::Decimal::parse(t)); }
db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }

class TransferFormTest : public framework::testing::ContainerFormFixture {
protected:
    TransferFormTest() {
        setMark(31, QStringLiteral("2"));
        state.switches.dateType = '2';  // dates typed as 2024/03/15
        setMark(201, QStringLiteral("0"));
        setMark(340, QStringLiteral("3"));
        setMark(341, QStringLiteral("T"));
        setMark(342, QStringLiteral("2"));
        setMark(343, QStringLiteral("0"));
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
        insert("dept", {{"deptno", c("D2")}, {"deptname", c("總務部")}});
        insert("model", {{"modelno", c("M01")}, {"mname", c("提列折舊")}});
        // One line has only a debit source and the other only a credit source, so each ticked
        // asset yields a voucher of two lines.
        insert("modeli", {{"modelno", c("M01")}, {"line_no", num("1")}, {"itemno", c("6120-001")}, {"dbno1", num("1")}});
        insert("modeli", {{"modelno", c("M01")}, {"line_no", num("2")}, {"itemno", c("1591-001")}, {"dbno2", num("2")}});
        insert("items", {{"itemno", c("6120-001")}, {"itemname", c("折舊")}});
        insert("items", {{"itemno", c("1591-001")}, {"itemname", c("累計折舊")}});
        asset("A0001", "筆電", "D1", "36000", "1000");
        asset("A0002", "印表機", "D1", "12000", "0");
        schedule("A0001", "2000", "1000");
        schedule("A0002", "2250", "250");
        // Under the marks above, the next slip after this counter is T24030008.
        insert("seqnoasc", {{"seqno", c("24030007")}});
    }
    // The defaults give an asset that the usual load finds: kind K1 and a blank condition.
    void asset(const char* astno, const char* name, const char* dept, const char* cost, const char* residual,
               const char* kind = "K1", const char* condition = "") {
        insert("asset", {{"astno", c(astno)}, {"astname", c(name)}, {"deptno", c(dept)}, {"titleno", c("C1")},
                         {"kindno", c(kind)}, {"condno", c(condition)}, {"costamo", num(cost)}, {"fixcost", num(residual)}});
    }
    void schedule(const char* astno, const char* accdep, const char* depcost, int period = 1, int month = 3,
                  int accmark = 0) {
        // The day is fixed at 31, so the month must be one that has 31 days. An accmark of 0 is a
        // row not yet transferred, 1 one that a slip has taken.
        insert("aspitem", {{"astno", c(astno)}, {"secno", db::Value::numeric(period)}, {"accdep", num(accdep)},
                           {"depcost", num(depcost)}, {"depdate", day(2024, month, 31)},
                           {"tsecno", c((std::string("T") + astno).c_str())}, {"accmark", db::Value::numeric(accmark)}});
    }

    std::unique_ptr<astacc> open() {
        auto form = std::make_unique<astacc>(environment);
        form->start({5, 3});
        FormDriver::showActive(form->form1());
        return form;
    }
    static void typeInto(QWidget* box, const QString& text) {
        FormDriver::focus(box);
        // The old text is selected so that the new text replaces it, and an empty text becomes a
        // Delete that clears the field. Tab then leaves the field, which is when the form reacts
        // to the entry.
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        if (text.isEmpty()) FormDriver::press(Qt::Key_Delete);
        else FormDriver::type(text);
        FormDriver::press(Qt::Key_Tab);
    }
    // New, the load's criteria and 讀入資料.
    void startAndLoad(astacc& form, const QString& dept = {}) {
        FormDriver::click(form.Cmdmenu1->newbtn);
        // A failed assertion ends only this helper; the calling test goes on.
        ASSERT_EQ(form.pCondflag(), 1);
        // The slip date is entered first, and leaving it previews the number. The two dates after
        // it limit the schedule dates to March, and the load runs last because it needs the
        // criteria.
        typeInto(form.Getkey1->Text1, QStringLiteral("2024/03/15"));
        typeInto(form.Getkey2->Text1, QStringLiteral("2024/03/01"));
        typeInto(form.Getkey3->Text1, QStringLiteral("2024/03/31"));
        typeInto(form.Fgetkey2->Text1, QStringLiteral("K1"));
        if (!dept.isEmpty()) typeInto(form.Fgetkey3->Text1, dept);
        FormDriver::click(form.Load1);
    }
    void build(astacc& form) {
        // The model field and the build button are on the second page, which must be in front
        // before they are used.
        FormDriver::clickTab(form.Pageframe1, 1);
        typeInto(form.Fgetkey4->Text1, QStringLiteral("M01"));
        FormDriver::click(form.Build1);
    }
    // Returns the first column, one string per row. A failed query returns its SQL as the only
    // entry, so the mistake is visible in the comparison.
    strings column(const std::string& sql) {
        strings out;
        db::Cursor* rows = session.query(sql, {}, "_column");
        if (!rows) return {"<" + sql + ">"};
        for (rows->goTop(); !rows->eof(); rows->skip()) out.push_back(rows->value(0).display());
        session.close("_column");
        return out;
    }
    // Row counts of the five tables followed by the transfer marks in record order: 1/2/4/2/4/11
    // is one slip with two assets and four lines, two vouchers with four lines, and both schedule
    // rows marked.
    std::string counts() {
        std::string out;
        // Taking the front is valid even for a failed query, because column() then still returns
        // one entry.
        for (const char* t : {"astacc", "astaitem", "accitem", "acc", "acitem"})
            out += column(std::string("SELECT COUNT(*) FROM ") + t).front() + "/";
        for (const auto& v : column("SELECT accmark FROM aspitem ORDER BY _recno")) out += v;
        return out;
    }
    // astno of the rows the form holds, with their tick.
    static strings held(const astacc& form) {
        strings out;
        // A ticked row reads A0001:1 and an unticked one A0001:0.
        for (const SlipRow& row : form.heldSlip().rows) out.push_back(row.astno + ":" + std::to_string(row.astaccmark));
        return out;
    }
};

TEST_F(TransferFormTest, SlipByKeysReachesTheSixTables) {
    auto form = open();
    startAndLoad(*form);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T24030008")) << "previewed on leaving the date";
    EXPECT_EQ(form->Getkey4->Text1->text().trimmed(), QStringLiteral("電腦設備"));
    const TransferSlip slip = form->heldSlip();
    ASSERT_EQ(slip.rows.size(), 2u);
    // Cost less residual less earlier depreciation: 36000 - 1000 - 2000 = 33000 and 12000 - 0 -
    // 2250 = 9750. The charge of this period is not taken off, or the second figure would be 9500.
    EXPECT_EQ(slip.rows[0].undepcost.toString(0) + " " + slip.rows[1].undepcost.toString(0), "33000 9750");
    build(*form);
    // Two ticked assets times two model lines.
    EXPECT_EQ(form->heldSlip().lines.size(), 4u);
    EXPECT_EQ(counts(), "0/0/0/0/0/00") << "nothing written before Save";

    // The answer No keeps the saved slip on view instead of starting the next one.
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
    FormDriver::focus(form->Fgetkey4->Text1);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    EXPECT_EQ(form->pCondflag(), 2);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T24030008"));
    EXPECT_EQ(counts(), "1/2/4/2/4/11");
    EXPECT_EQ(column("SELECT astaccno || ' ' || kindno || ' ' || kindname || ' ' || modelno FROM astacc"),
              strings{"T24030008 K1 電腦設備 M01"});
    // The voucher number is the slip date followed by two digits that count up per asset, hence 01
    // and 02.
    EXPECT_EQ(column("SELECT astno || ' ' || costamo || ' ' || fixcost || ' ' || accdep || ' ' || undepcost || ' ' || accno "
                     "FROM astaitem ORDER BY line_no"),
              (strings{"A0001 36000.0 1000.0 2000.0 33000.0 2024031501", "A0002 12000.0 0.0 2250.0 9750.0 2024031502"}));
    // Each voucher's amount is its asset's charge for the period, 1000 and 250.
    EXPECT_EQ(column("SELECT accno || ' ' || tpricea FROM acc ORDER BY accno"),
              (strings{"2024031501 1000.0", "2024031502 250.0"}));
    EXPECT_EQ(form->heldSlip().lines.size(), 4u) << "the saved slip's lines are shown";

    // A new slip finds the transferred rows no more.
    messages.expect(QLatin1Char('W'), QStringLiteral("無符合條件之資料"), 1);
    // The same criteria now match nothing, because the save set both marks to 1.
    startAndLoad(*form);
    messages.verifyAllConsumed();
}

TEST_F(TransferFormTest, RowsAndVoucherLinesAreCorrectedInTheirCells) {
    auto form = open();
    startAndLoad(*form);
    QTableView* rows = form->Xbrowse1->Grid1;
    // The asset number and the figures before the charge take no typing.
    for (int column : {1, 2, 5, 8}) EXPECT_FALSE(FormDriver::typeIntoCell(rows, 0, column, QStringLiteral("9"))) << column;
    EXPECT_EQ(FormDriver::cellText(rows, 0, 2).trimmed(), QStringLiteral("A0001"));
    // A0002 unticked; A0001's charge and date typed over.
    FormDriver::clickCellTick(rows, 1, 10);
    EXPECT_FALSE(FormDriver::tickPainted(rows, 1, 10));
    EXPECT_TRUE(FormDriver::typeIntoCell(rows, 0, 9, QStringLiteral("1200")));
    EXPECT_TRUE(FormDriver::typeIntoCell(rows, 0, 11, QStringLiteral("20240320")));
    EXPECT_EQ(FormDriver::cellText(rows, 0, 11), QStringLiteral("2024/03/20")) << "digits read in the date format";
    build(*form);
    QTableView* lines = form->Xbrowse2->Grid1;
    ASSERT_EQ(lines->model()->rowCount(), 2) << "one voucher of two lines for the ticked row";
    EXPECT_FALSE(FormDriver::typeIntoCell(lines, 0, 4, QStringLiteral("x"))) << "the account name is looked up";
    // The memo of both lines of the voucher, which must agree.
    for (int line = 0; line < 2; ++line) EXPECT_TRUE(FormDriver::typeIntoCell(lines, line, 5, QStringLiteral("三月折舊")));

    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
    FormDriver::focus(form->Fgetkey4->Text1);
    FormDriver::press(Qt::Key_F3);
    messages.verifyAllConsumed();
    // Only the ticked asset is stored, with the typed charge and date in place of the loaded ones.
    EXPECT_EQ(column("SELECT astno || ' ' || depcost || ' ' || depdate FROM astaitem ORDER BY line_no"),
              strings{"A0001 1200.0 20240320"});
    // The voucher takes the corrected 1200, while its number still follows the slip date of 15
    // March and not the typed 20 March.
    EXPECT_EQ(column("SELECT accno || ' ' || tpricea FROM acc"), strings{"2024031501 1200.0"});
    EXPECT_EQ(column("SELECT memo FROM acitem ORDER BY line_no"), (strings{"三月折舊", "三月折舊"}));
    EXPECT_EQ(column("SELECT astno || ' ' || accmark FROM aspitem ORDER BY astno"), (strings{"A0001 1", "A0002 0"}));
    EXPECT_EQ(column("SELECT astno || ' ' || depdate FROM aspitem ORDER BY astno"), (strings{"A0001 20240320", "A0002 20240331"}))
        << "the typed date is written back to its schedule row";
}

// A department of three characters is longer than the ledger keeps: the save asks first
// (the two-character departments of the other tests ask nothing).
TEST_F(TransferFormTest, ADepartmentLongerThanTwoCharactersAsksAtTheSave) {
    // This asset belongs to the same kind and month as the other two, so the usual load finds
    // three rows.
    asset("A0003", "桌子", "D12", "5000", "0");
    schedule("A0003", "0", "100");
    auto form = open();
    startAndLoad(*form);
    build(*form);
    // The text is a pattern, so the brackets around the department are escaped.
    messages.expect(QLatin1Char('Y'), QStringLiteral("部門代號超過2碼,傳票只存前2碼,是否繼續.\\[D12\\]"), 7);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // There are three marks at the end because this test has a third schedule row.
    EXPECT_EQ(counts(), "0/0/0/0/0/000") << "No saves nothing";
    // After the No the form is still in entry, so the same slip can be saved again. This time Yes
    // leads on to the question that follows a finished save.
    messages.expect(QLatin1Char('Y'), QStringLiteral("部門代號超過2碼"), 6);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成,是否繼續"), 7);
    FormDriver::click(form->Cmdmenu1->savebtn);
    messages.verifyAllConsumed();
    // D12 is cut to D1, the department of the other two assets, so a single value remains.
    EXPECT_EQ(column("SELECT DISTINCT deptno FROM acitem ORDER BY deptno"), (strings{"D1"}));
}

TEST_F(TransferFormTest, LoadCriteriaAndConditions) {
    asset("A0003", "桌子", "D2", "5000", "0");
    schedule("A0003", "0", "100");
    schedule("A0003", "100", "100", 2, 3, 1);               // transferred: never loaded
    asset("A0004", "舊機", "D2", "5000", "0", "K1", "S");   // sold
    schedule("A0004", "0", "100");
    // Kind K2 keeps this asset out of each load below, whatever the department is.
    asset("A0005", "其他類", "D2", "5000", "0", "K2");
    schedule("A0005", "0", "100");
    auto form = open();
    // The two assets of D2 with kind K1 drop out here and come back when the department is blank.
    startAndLoad(*form, QStringLiteral("D1"));
    EXPECT_EQ(held(*form), (strings{"A0001:1", "A0002:1"}));

    // A blank department loads every department; blank sold/scrapped codes drop nobody.
    typeInto(form->Fgetkey3->Text1, QString());
    FormDriver::click(form->Load1);
    EXPECT_EQ(held(*form), (strings{"A0001:1", "A0002:1", "A0003:1", "A0004:1"}));
    // The padded code matches the condition S of A0004. The load reads the mark anew, so the open
    // form follows the change.
    setMark(271, QStringLiteral("S    "));
    FormDriver::click(form->Load1);
    EXPECT_EQ(held(*form), (strings{"A0001:1", "A0002:1", "A0003:1"}));

    // Built lines stay over a reload; 整批選擇 then a build makes none.
    build(*form);
    // Three rows times two model lines.
    ASSERT_EQ(form->heldSlip().lines.size(), 6u);
    FormDriver::click(form->Load1);
    EXPECT_EQ(form->heldSlip().lines.size(), 6u);
    FormDriver::clickTab(form->Pageframe1, 0);
    FormDriver::click(form->Untick1);
    EXPECT_EQ(held(*form), (strings{"A0001:0", "A0002:0", "A0003:0"}));
    // A build over existing lines asks first. Yes replaces the six lines, and as no row is ticked
    // nothing takes their place.
    messages.expect(QLatin1Char('Y'), QString(), 6);
    FormDriver::clickTab(form->Pageframe1, 1);
    FormDriver::click(form->Build1);
    EXPECT_TRUE(form->heldSlip().lines.empty());

    // Nothing found keeps the page; missing criteria change nothing.
    typeInto(form->Getkey2->Text1, QStringLiteral("2024/04/01"));
    typeInto(form->Getkey3->Text1, QStringLiteral("2024/04/30"));
    messages.expect(QLatin1Char('W'), QStringLiteral("^無符合條件之資料$"), 1);
    FormDriver::click(form->Load1);
    EXPECT_EQ(held(*form).size(), 3u);
    // The blank kind is reported as missing before a search is made, so this message differs from
    // the one above.
    typeInto(form->Fgetkey2->Text1, QString());
    messages.expect(QLatin1Char('W'), QStringLiteral("資產類別須要輸入"), 1);
    FormDriver::click(form->Load1);
    messages.verifyAllConsumed();

    // Undo leaves the six tables as they were.
    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(form->pCondflag(), 2);
    // Loading belongs to entry, so the button is disabled again after Undo.
    EXPECT_FALSE(form->Load1->isEnabled());
    // Six schedule rows in the order they were inserted; the single 1 is the second period of
    // A0003, which was stored as transferred.
    EXPECT_EQ(counts(), "0/0/0/0/0/000100");
}

TEST_F(TransferFormTest, DeleteAsksAndTheRowsLoadAgain) {
    auto form = open();
    startAndLoad(*form);
    build(*form);
    messages.expect(QLatin1Char('Y'), QStringLiteral("存檔完成"), 6);
    FormDriver::click(form->Cmdmenu1->savebtn);
    ASSERT_EQ(counts(), "1/2/4/2/4/11");
    EXPECT_EQ(form->pCondflag(), 1) << "Yes starts the next slip";
    // Undo drops the new slip that was just begun and brings back the saved one, which Delete
    // needs on view.
    FormDriver::click(form->Cmdmenu1->abortbtn);
    EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QStringLiteral("T24030008"));
    messages.expect(QLatin1Char('Y'), QString(), 6);
    FormDriver::click(form->Cmdmenu1->delbtn);
    messages.verifyAllConsumed();
    // The three slip tables are empty and both marks are back to 0, while the two vouchers and
    // their four lines remain.
    EXPECT_EQ(counts(), "0/0/0/2/4/00") << "the ledger keeps its vouchers";
    // No other slip is left to show, so the number is blank.
    EXPECT_TRUE(form->Fgetkey1->Text1->text().trimmed().isEmpty());
    startAndLoad(*form);
    // With the marks cleared, the same criteria find both assets again.
    EXPECT_EQ(held(*form), (strings{"A0001:1", "A0002:1"}));
}

TEST_F(TransferFormTest, NumberFieldByMode) {
    struct Case {
        const char* mode;
        bool enabled;
        const char* shown;
    };
    // Mode 0 shows a plain running number, mode 1 leaves an empty field open for typing, and mode
    // 2 joins the slip date with 01. The rounds save nothing, so one cannot move the number of the
    // next.
    for (const Case& k : {Case{"0", false, "T00001"}, Case{"1", true, ""}, Case{"2", false, "2024031501"}}) {
        SCOPED_TRACE(k.mode);
        // The mode is set before the form is opened, and each round opens its own form.
        setMark(340, QString::fromLatin1(k.mode));
        auto form = open();
        startAndLoad(*form);
        EXPECT_EQ(form->Fgetkey1->isEnabled(), k.enabled);
        EXPECT_EQ(form->Fgetkey1->Text1->text().trimmed(), QString::fromLatin1(k.shown));
    }
}

TEST_F(TransferFormTest, NineVoucherColumnsUnderMark344) {
    setMark(344, QStringLiteral("1"));
    // The temporary form lives until the end of the statement, long enough for its grid to be
    // read. The column count is fixed by the mark in force when the form opens, hence a new form
    // for each value.
    EXPECT_EQ(open()->Xbrowse2->Grid1->model()->columnCount(), 9);
    setMark(344, QStringLiteral("0"));
    EXPECT_EQ(open()->Xbrowse2->Grid1->model()->columnCount(), 10);
}

}  // namespace
}  // namespace orlex::accounting
