// The list reports' queries over small fixtures in the four containers: depreciation
// figures, slip criteria, lending and return lines, insurance, repair and warranty
// records; and the windows' own steps (exclusive fields, the heading, the repair history,
// the warranty range) through their print setter.
#include <gtest/gtest.h>

#include "platform/text/Big5.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reports/DepreciationReports.h"
#include "reports/SlipReports.h"
#include "reports/TrackingLists.h"
#include "reports/forms/DepreciationWindows.h"
#include "reports/forms/SlipWindows.h"
#include "reports/forms/TrackingWindows.h"
#include "reports/tests/ReportFixture.h"

namespace orlex::reports {
namespace {

using ui::testing::FormDriver;
using Table = std::vector<std::map<std::string, std::string>>;

// The query tests insert rows, fill a criteria struct and compare what rows() returns. The window
// tests drive a form through FormDriver instead and read the fields, the heading or
// previewer.texts.
class ListReportsTest : public testing::ReportFixture {
protected:
    // The result of make is dereferenced unchecked, so pass only dates that exist in the calendar.
    static text::Date day(int y, int m, int d) { return *text::Date::make(y, m, d); }
    static db::Value i(int v) { return db::Value::integer(v); }

    // The rows of a query, every field as text (numbers without decimals, null "<null>").
    Table rows(const ReportQuery& q, const std::vector<db::FieldDef>& types = {}) {
        db::DbResult r;
        db::Cursor* cursor = session.query(q.sql, q.params, "probe", &r, types);
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
        // that returns a value. The null test further down does the leaving, with an empty table.
        EXPECT_NE(cursor, nullptr) << r.message << "\n" << q.sql;
        Table out;
        if (!cursor) return out;
        for (cursor->goTop(); !cursor->eof(); cursor->skip()) {
            auto& row = out.emplace_back();
            for (const db::FieldDef& f : cursor->fields()) {
                const db::Value v = cursor->value(f.name);
                // Null is tested first, which keeps an unmatched join ("<null>") apart from a
                // blank text or a 0; the insurance and return tests depend on that difference.
                // Numbers lose their decimals here, so a fraction cannot be checked through this
                // helper.
                row[f.name] = v.isNull() ? "<null>"
                              : v.kind() == db::ValueKind::Numeric || v.kind() == db::ValueKind::Integer
                                  ? v.number().toString(0)
                                  : v.display();
            }
        }
        // The tests call rows() many times under the one name "probe", so the cursor is closed
        // once its values are copied out as strings.
        session.close("probe");
        return out;
    }
    // Joins one field over the rows in query order, so a single comparison checks both selection
    // and sorting. A blank value after the first still adds its separator, while a blank first
    // value leaves no trace. A field name the query does not return throws from at().
    static std::string column(const Table& table, const char* field) {
        std::string out;
        for (const auto& row : table) out += (out.empty() ? "" : " ") + row.at(field);
        return out;
    }
};

TEST_F(ListReportsTest, MonthlyStatisticsCountEachAssetOncePerAccount) {
    insert("asset", {{"astno", c("A1")}, {"itemno", c("1501-000")}, {"tdepcost", n(2400)}, {"restcost", n(1000)}});
    insert("asset", {{"astno", c("A2")}, {"itemno", c("1501-000")}, {"tdepcost", n(600)}, {"restcost", n(500)}});
    insert("asset", {{"astno", c("A3")}, {"tdepcost", n(10)}});
    insert("asdep", {{"tradeno", c("S1")}, {"monthno", c("11301")}});
    // Each line goes under slip S1, whose header holds the month 11301. The cost is repeated on
    // every line of an asset, whereas the charge belongs to the one period.
    const auto line = [this](const char* asset, int period, double cost, double dep) {
        insert("asdpitem", {{"tradeno", c("S1")}, {"astno", c(asset)}, {"secno", n(period)}, {"totcost", n(cost)},
                            {"depcost", n(dep)}});
    };
    line("A1", 1, 10000, 200);
    line("A2", 1, 5000, 100);
    line("A3", 1, 50, 5);
    // From here on the local c hides the fixture's c() that the inserts use. The line lambda was
    // built before it and can still add rows below.
    MonthlyStatisticsCriteria c;
    c.assetTo = "A9";
    c.accountTo = "9999";
    c.dataType = 3;
    c.month = "11301";
    Table table = rows(monthlyStatisticsQuery(c), monthlyStatisticsColumnTypes());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].at("itemno"), "") << "assets without an account come first";
    // A1 and A2 added up: totcost 10000 + 5000 = 15000, depcost 200 + 100 = 300, tdepcost 2400 +
    // 600 = 3000, restcost 1000 + 500 = 1500, and nnowvalue 15000 - 3000 = 12000.
    const auto& account = table[1];
    EXPECT_EQ(account.at("itemno"), "1501-000");
    EXPECT_EQ(account.at("totcost"), "15000");
    EXPECT_EQ(account.at("depcost"), "300");
    EXPECT_EQ(account.at("tdepcost"), "3000");
    EXPECT_EQ(account.at("restcost"), "1500");
    EXPECT_EQ(account.at("nnowvalue"), "12000");

    line("A1", 2, 10000, 200);  // a second period posted in the same month
    table = rows(monthlyStatisticsQuery(c), monthlyStatisticsColumnTypes());
    ASSERT_EQ(table.size(), 2u);
    // A1 now has two lines in the month. Its charges add up, 200 + 200 + 100 = 500, but its other
    // figures count once: adding them per line would give a totcost of 25000 and a tdepcost of
    // 5400.
    EXPECT_EQ(table[1].at("depcost"), "500");
    EXPECT_EQ(table[1].at("totcost"), "15000");
    EXPECT_EQ(table[1].at("tdepcost"), "3000");
    EXPECT_EQ(table[1].at("restcost"), "1500");
    EXPECT_EQ(table[1].at("nnowvalue"), "12000");

    c.month = "11302";
    EXPECT_TRUE(rows(monthlyStatisticsQuery(c), monthlyStatisticsColumnTypes()).empty()) << "nothing posted that month";
}

TEST_F(ListReportsTest, PeriodReportListsOffBookAssetsAndTheScheduledDate) {
    insert("asset", {{"astno", c("A1")}, {"tabchk", i(1)}, {"totcost", n(900)}});
    // S2 is stored before S1, so the expected order S1 S2 has to come from sorting.
    insert("asdep", {{"tradeno", c("S2")}, {"datadate", d(2024, 1, 31)}});
    insert("asdep", {{"tradeno", c("S1")}, {"datadate", d(2024, 1, 5)}});
    insert("asdpitem", {{"tradeno", c("S2")}, {"astno", c("A1")}, {"secno", n(2)}, {"depcost", n(20)}});
    insert("asdpitem", {{"tradeno", c("S1")}, {"astno", c("A1")}, {"secno", n(1)}, {"depcost", n(10)}});
    // The scheduled date is found by asset and period number. S1's line is period 1 and finds
    // 2024/01/05; S2's line is period 2, and the other schedule row carries 7, so it finds
    // nothing.
    insert("aspitem", {{"astno", c("A1")}, {"secno", n(1)}, {"depdate", d(2024, 1, 5)}});
    insert("aspitem", {{"astno", c("A1")}, {"secno", n(7)}, {"depdate", d(2024, 7, 5)}});  // period 2 renumbered
    PeriodDepreciationCriteria c;
    c.postedFrom = day(2024, 1, 1);
    c.postedTo = day(2024, 1, 31);
    const Table table = rows(periodDepreciationQuery(c), periodDepreciationColumnTypes());
    EXPECT_EQ(column(table, "tradeno"), "S1 S2") << "by slip number, the off-book asset's lines too";
    // The trailing blank is the separator before the second row's empty date, which arrives as
    // blank and not as "<null>".
    EXPECT_EQ(column(table, "depdate"), "2024/01/05 ") << "no schedule row for the second period";
    // The lines are inserted without a cost, so the 900 on both rows is the asset's own figure.
    EXPECT_EQ(column(table, "totcost"), "900 900");
    c.postedTo = day(2024, 1, 30);
    EXPECT_EQ(column(rows(periodDepreciationQuery(c), periodDepreciationColumnTypes()), "tradeno"), "S1");
}

TEST_F(ListReportsTest, SlipCriteria) {
    // The asset's present department is D2 while slip R1 still records D1, which shows which of
    // the two the criterion reads.
    insert("asset", {{"astno", c("A1")}, {"deptno", c("D2")}, {"titleno", c("T1")}});
    insert("desset", {{"tradeno", c("R1")}, {"astno", c("A1")}, {"deptno", c("D1")}, {"datadate", d(2024, 1, 1)}});
    insert("desset", {{"tradeno", c("R2")}, {"astno", c("A1")}, {"datadate", d(2024, 1, 31)}});
    insert("desset", {{"tradeno", c("R3")}, {"astno", c("A1")}, {"datadate", d(2024, 2, 1)}});
    ReductionCriteria reduction;
    reduction.from = day(2024, 1, 1);
    reduction.to = day(2024, 1, 31);
    EXPECT_EQ(column(rows(reductionQuery(reduction), reductionColumnTypes()), "tradeno"), "R1 R2") << "both end dates";
    reduction.department = "D1";
    EXPECT_EQ(column(rows(reductionQuery(reduction), reductionColumnTypes()), "tradeno"), "") << "the slip's old department";
    reduction.department = "D2";
    EXPECT_EQ(column(rows(reductionQuery(reduction), reductionColumnTypes()), "tradeno"), "R1 R2") << "the asset's present one";

    // Slip T1 belongs to company T9 while its asset A1 belongs to company T1, so a match on T9
    // proves that the slip's company is compared.
    insert("astran", {{"tradeno", c("T1")}, {"reasno", c("X")}, {"datadate", d(2024, 1, 10)}, {"titleno", c("T9")}});
    insert("astran", {{"tradeno", c("T2")}, {"reasno", c("")}, {"datadate", d(2024, 1, 10)}});
    insert("astitem", {{"tradeno", c("T1")}, {"line_no", n(1)}, {"astno", c("A1")}, {"odeptno", c("D")}, {"ndeptno", c("E")}});
    insert("astitem", {{"tradeno", c("T1")}, {"line_no", n(2)}, {"astno", c("A2")}, {"odeptno", c("E")}, {"ndeptno", c("D")}});
    insert("astitem", {{"tradeno", c("T2")}, {"line_no", n(1)}, {"astno", c("A3")}});
    insert("astitem", {{"tradeno", c("T9")}, {"line_no", n(1)}, {"astno", c("A4")}});  // no slip header
    TransferCriteria transfer;
    transfer.from = day(2024, 1, 1);
    transfer.to = day(2024, 1, 31);
    transfer.reasonTo = "Z";
    EXPECT_EQ(column(rows(transferQuery(transfer), transferColumnTypes()), "astno"), "A1 A2 A3");
    transfer.department = "D";
    EXPECT_EQ(column(rows(transferQuery(transfer), transferColumnTypes()), "astno"), "A2") << "into D, not out of D";
    transfer.department = "";
    transfer.company = "T9";
    EXPECT_EQ(column(rows(transferQuery(transfer), transferColumnTypes()), "astno"), "A1 A2") << "the slip's company";
    transfer.company = "";
    // A blank end is a real bound, not an open one: reason X sorts after it, and T2's blank reason
    // is what remains.
    transfer.reasonTo = "";
    EXPECT_EQ(column(rows(transferQuery(transfer), transferColumnTypes()), "astno"), "A3") << "a blank reason end";

    // T0003 has the highest number and the latest date but is stored first, so the totals row,
    // which takes its number, date and texts from T0003, cannot simply be using the slip stored
    // last.
    insert("asidpri", {{"tradeno", c("T0003")}, {"astno", c("A1")}, {"incamo", n(50)}, {"desamo", n(20)}, {"deptno", c("D1")},
                       {"datadate", d(2024, 1, 20)}, {"ireasno", c("I3")}, {"dreasno", c("X3")}, {"memo", c("第三")}});
    insert("asidpri", {{"tradeno", c("T0001")}, {"astno", c("A1")}, {"incamo", n(100)}, {"deptno", c("D1")},
                       {"datadate", d(2024, 1, 5)}, {"ireasno", c("I1")}, {"memo", c("第一")}});
    insert("asidpri", {{"tradeno", c("T0002")}, {"astno", c("A1")}, {"incamo", n(7)}, {"deptno", c("D2")},
                       {"datadate", d(2024, 1, 6)}});
    ValueChangeCriteria value;
    value.from = day(2024, 1, 1);
    value.to = day(2024, 1, 31);
    value.assetTo = "A9";
    value.department = "D1";
    const Table totals = rows(valueChangeTotalsQuery(value), valueChangeTotalsColumnTypes());
    // The slips are all for A1, so the totals give one row. Department D1 keeps T0003 and T0001,
    // 50 + 100 = 150; T0002's 7 would make it 157.
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals[0].at("incamo"), "150") << "the other department's slip left out before totalling";
    EXPECT_EQ(totals[0].at("desamo"), "20");
    EXPECT_EQ(totals[0].at("tradeno"), "T0003");
    EXPECT_EQ(totals[0].at("datadate"), "2024/01/20");
    EXPECT_EQ(totals[0].at("ireasno") + totals[0].at("dreasno") + totals[0].at("memo"), "I3X3第三");
    // The detail query goes by the department range; department still holds D1 here and does not
    // narrow it. All three slips are on asset A1, whose own department is D2, so a filter on the
    // asset would have listed all three.
    value.deptFrom = "D2";
    value.deptTo = "D2";
    EXPECT_EQ(column(rows(valueChangeQuery(value), valueChangeColumnTypes()), "tradeno"), "T0002") << "the slip's department";
}

TEST_F(ListReportsTest, QuantityChangeFieldsExcludeEachOtherAndNameTheHeading) {
    insert("sup", {{"supno", c("S1")}, {"supname", c("大同公司")}});
    auto window = std::make_unique<pasmove>(environment, services);
    window->start();
    FormDriver::showActive(window->form1());
    FormDriver::focus(window->Supno->Text1);
    FormDriver::type(QStringLiteral("S1"));
    // Tab takes the focus out of the field, so whatever the window does on leaving it has run
    // before the checks.
    FormDriver::press(Qt::Key_Tab);
    EXPECT_FALSE(window->Deptno->isEnabled());
    EXPECT_FALSE(window->Keeperno->isEnabled());
    EXPECT_EQ(window->heading(), "廠商代號 : S1          廠商名稱 : 大同公司");
    // Emptying the field and leaving it again has to undo both effects, the disabled fields and
    // the heading.
    FormDriver::focus(window->Supno->Text1);
    window->Supno->Text1->selectAll();
    FormDriver::press(Qt::Key_Backspace);
    FormDriver::press(Qt::Key_Tab);
    EXPECT_TRUE(window->Deptno->isEnabled());
    EXPECT_TRUE(window->Keeperno->isEnabled());
    EXPECT_EQ(window->heading(), "");
}

TEST_F(ListReportsTest, MonthlyStatisticsOpenOnTheLatestMonthAndRefuseABlankOne) {
    insert("asdep", {{"tradeno", c("S1")}, {"monthno", c("11212")}});
    insert("asdep", {{"tradeno", c("S2")}, {"monthno", c("11301")}});
    auto window = std::make_unique<passetlist>(environment, services);
    window->start();
    FormDriver::showActive(window->form1());
    EXPECT_EQ(window->Monthno->Text1->text().trimmed(), QStringLiteral("11301"));
    window->Monthno->Text1->clear();
    // The expected message is announced before the click, since the click is what raises it.
    messages.expect(QLatin1Char('S'), QStringLiteral("提列月份未輸入，請確認"), 1);
    FormDriver::click(window->Prtseter2->prvbtn);
    EXPECT_TRUE(previewer.texts.isEmpty());
    EXPECT_TRUE(window->Monthno->Text1->hasFocus());
    EXPECT_TRUE(tempFiles().isEmpty());
}

TEST_F(ListReportsTest, LendingAndReturnLines) {
    insert("asset", {{"astno", c("A1")}, {"kindno", c("K1")}, {"astname", c("投影機")}});
    insert("asset", {{"astno", c("A2")}, {"kindno", c("K10")}});
    // Two reason marks and a memo with blanks around it. The list's rem joins the reason names and
    // the trimmed memo: 檢驗 + 展列 + 客戶.
    insert("as_brout", {{"broutno", c("B1")}, {"tradedate", d(2024, 1, 15)}, {"bkindate", d(2024, 2, 1)}, {"brchkno1", i(1)},
                        {"brchkno3", i(1)}, {"brnote", db::Value::memo(" 客戶 ")}});
    // Seven times three characters at two positions each. In UTF-8 each character takes three
    // bytes, which the substr further down relies on.
    const std::string longName = "陳先生陳先生陳先生陳先生陳先生陳先生陳先生";  // 42 positions
    const auto lent = [&](const char* asset, double qty, double shipped, const std::string& name) {
        insert("as_broitem", {{"broutno", c("B1")}, {"astno", c(asset)}, {"tradeqty", n(qty)}, {"shipqty", n(shipped)},
                              {"lendname", c(name.c_str())}});
    };
    // Outstanding is tradeqty less shipqty: A1 2 - 2 = 0, A2 2 - 3 = -1, A3 2 - 0 = 2.
    lent("A1", 2, 2, longName);  // returned in full
    lent("A2", 2, 3, "王");      // beyond what was lent
    lent("A3", 2, 0, "李");      // nothing returned
    LendingCriteria lend;
    lend.from = lend.to = day(2024, 1, 15);
    lend.assetTo = "A9";
    lend.exhibition = true;
    Table table = rows(lendingQuery(lend), lendingColumnTypes());
    EXPECT_EQ(column(table, "astno"), "A1 A2") << "已還: outstanding 0 and below 0";
    EXPECT_EQ(table.at(0).at("rem"), "檢驗展列客戶");
    EXPECT_EQ(table.at(0).at("gmark"), "a");
    EXPECT_EQ(table.at(0).at("lendname"), longName) << "the lending list carries the name whole";
    lend.status = 2;
    EXPECT_EQ(column(rows(lendingQuery(lend), lendingColumnTypes()), "astno"), "A3");
    // The empty results that follow come from the reasons, not from the status: status 3 lets all
    // three lines through once all is set, even with test still ticked.
    lend.status = 3;
    lend.exhibition = false;
    EXPECT_TRUE(rows(lendingQuery(lend), lendingColumnTypes()).empty()) << "no reason ticked";
    lend.test = true;
    EXPECT_TRUE(rows(lendingQuery(lend), lendingColumnTypes()).empty()) << "a reason the slip lacks";
    lend.all = true;
    EXPECT_EQ(rows(lendingQuery(lend), lendingColumnTypes()).size(), 3u);
    // Type 2 compares the slip's bkindate, 2024/02/01, so the range of 15 January finds nothing
    // until it is moved.
    lend.dateType = 2;
    EXPECT_TRUE(rows(lendingQuery(lend), lendingColumnTypes()).empty());
    lend.from = lend.to = day(2024, 2, 1);
    EXPECT_EQ(rows(lendingQuery(lend), lendingColumnTypes()).size(), 3u) << "預還日期";

    insert("as_bkin", {{"bkinno", c("K1")}, {"broutno", c("B1")}});
    insert("as_bkin", {{"bkinno", c("K2")}, {"broutno", c("B9")}});
    for (const char* slip : {"K1", "K2"})
        insert("as_bkiitem", {{"bkinno", c(slip)}, {"astno", c("A1")}, {"tradeqty", n(1)}, {"datadate", d(2024, 1, 20)}});
    insert("as_bkiitem", {{"bkinno", c("K1")}, {"astno", c("A2")}, {"tradeqty", n(1)}, {"datadate", d(2024, 1, 20)}});
    ReturnCriteria back;
    back.from = back.to = day(2024, 1, 20);
    back.assetTo = "A9";
    table = rows(returnQuery(back), returnColumnTypes());
    // The rows come as K1 A1, K2 A1, K1 A2. K2 refers to lending slip B9, which does not exist,
    // yet its line is still listed, with 0 and a blank name instead of nulls.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].at("boqty"), "2");
    EXPECT_EQ(table[0].at("lendname"), "陳先生陳先生陳先生陳先生陳先生") << "cut to 30 positions";
    EXPECT_EQ(table[1].at("boqty"), "0") << "no lending line";
    EXPECT_EQ(table[1].at("lendname"), "");
    back.borrower = " 陳先生 ";
    EXPECT_EQ(column(rows(returnQuery(back), returnColumnTypes()), "bkinno"), "K1");
    // Sixteen characters of three bytes each make 32 positions, two more than the cut name holds.
    // The search therefore sees the cut name, not the stored one.
    back.borrower = longName.substr(0, 16 * 3);  // reaches past the 30 positions kept
    EXPECT_TRUE(rows(returnQuery(back), returnColumnTypes()).empty());
    back.borrower = "";
    back.kind = "K1";
    EXPECT_EQ(column(rows(returnQuery(back), returnColumnTypes()), "astno"), "A1 A1") << "K1 does not select K10";
}

TEST_F(ListReportsTest, InsuranceRepairAndWarrantyRecords) {
    insert("asset", {{"astno", c("A1")}, {"astname", c("伺服器")}, {"deptno", c("D1")}, {"titleno", c("T1")}});
    const auto risk = [this](const char* no, const char* asset, db::Value entered, db::Value ends) {
        insert("as_risk", {{"rtradeno", c(no)}, {"astno", c(asset)}, {"datadate", entered}, {"redate", ends},
                           {"risker", c("國泰產險")}});
    };
    // Entry order (R3, R2, R1) is the reverse of end-date order (R1, R2, R3), so sorting by the
    // other date shows at once.
    risk("R1", "A1", d(2024, 1, 3), d(2024, 1, 10));
    risk("R2", "A9", d(2024, 1, 2), d(2024, 1, 20));  // its asset is gone
    risk("R3", "A1", d(2024, 1, 1), d(2024, 1, 30));
    InsuranceCriteria ins;
    // By default the period applies to redate and the rows are sorted by datadate; dateType 2
    // swaps the two.
    ins.from = day(2024, 1, 1);
    ins.to = day(2024, 1, 31);
    Table table = rows(insuranceQuery(ins), insuranceColumnTypes());
    EXPECT_EQ(column(table, "rtradeno"), "R3 R2 R1") << "ends in the period, by entry date";
    EXPECT_EQ(table[1].at("astname"), "<null>");
    ins.dateType = 2;
    EXPECT_EQ(column(rows(insuranceQuery(ins), insuranceColumnTypes()), "rtradeno"), "R1 R2 R3") << "entered, by end date";
    ins.sort = 2;
    EXPECT_EQ(column(rows(insuranceQuery(ins), insuranceColumnTypes()), "rtradeno"), "R1 R3 R2");
    ins.department = "D1";
    EXPECT_EQ(column(rows(insuranceQuery(ins), insuranceColumnTypes()), "rtradeno"), "R1 R3") << "the orphan drops out";
    ins.department = "";
    // A pattern character keeps its wildcard meaning here: 泰_ matches 泰產 inside 國泰產險. The
    // register's purchase order criterion, by contrast, takes '_' as plain text.
    ins.insurer = "泰_";
    EXPECT_EQ(rows(insuranceQuery(ins), insuranceColumnTypes()).size(), 3u) << "'_' stands for one character";
    ins.insurer = "泰 產";
    EXPECT_TRUE(rows(insuranceQuery(ins), insuranceColumnTypes()).empty());

    const std::string note(60, 'x');
    // F1 has a fokdate and F2 has none, which decides the status each is listed under.
    insert("as_asfix", {{"tradeno", c("F1")}, {"astno", c("A1")}, {"datadate", d(2024, 1, 15)}, {"fokdate", d(2024, 1, 16)},
                        {"fixself", n(1)}, {"fixout", n(1)}, {"fixnote", db::Value::memo(" " + note)}});
    insert("as_asfix", {{"tradeno", c("F2")}, {"astno", c("A1")}, {"datadate", d(2024, 1, 15)}, {"fixother", n(1)}});
    RepairCriteria repair;
    repair.from = repair.to = day(2024, 1, 15);
    repair.assetTo = "A9";
    table = rows(repairQuery(repair), repairColumnTypes());
    EXPECT_EQ(column(table, "tradeno"), "F1") << "已完成";
    // The two method names take 8 characters, or 16 positions, which leaves 50 - 16 = 34 for the
    // note. The memo's leading blank is dropped first.
    EXPECT_EQ(table.at(0).at("fixrem"), "自行修護委外修護" + note.substr(0, 34)) << "cut to 50 positions";
    repair.status = 2;
    table = rows(repairQuery(repair), repairColumnTypes());
    EXPECT_EQ(column(table, "tradeno"), "F2");
    EXPECT_EQ(table.at(0).at("fixrem"), "其它");


    insert("asset", {{"astno", c("H1")}});
    const std::string fault(150, 'y');
    // M1 has a short fault with blanks around it; M2 and M3 have one of 150 positions each, so
    // both long ones cannot fit into 200.
    for (int k = 1; k <= 3; ++k)
        insert("as_asfix", {{"tradeno", c(("M" + std::to_string(k)).c_str())}, {"astno", c("H1")}, {"datadate", d(2024, 1, k)},
                            {"badnote", db::Value::memo(k == 1 ? std::string(" 故障 ") : fault)}});
    WarrantyCriteria warranty;
    warranty.assetFrom = warranty.assetTo = "H1";
    warranty.dataType = 3;
    warranty.withRepairs = true;
    warranty.repairsFrom = day(2024, 1, 1);
    // One day admits M1 alone, to check a whole entry: number, date in the ROC form (2024 - 1911 =
    // 113), a carriage return, then the trimmed fault.
    warranty.repairsTo = day(2024, 1, 1);
    table = rows(warrantyQuery(warranty), warrantyColumnTypes());
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].at("badnote"), "維修單號:M1         維修日期:113.01.01\r故障內容:故障");
    warranty.dates = text::DateFormat::YearMonthDay;
    warranty.repairsTo = day(2024, 1, 3);
    const std::string joined = rows(warrantyQuery(warranty), warrantyColumnTypes()).at(0).at("badnote");
    EXPECT_EQ(text::big5Width(joined), 200) << "cut at 200";
    // Searching backwards from position 0 tests for a prefix. The entries are joined by carriage
    // returns in date order, and the cut takes from the end.
    EXPECT_EQ(joined.rfind("維修單號:M1         維修日期:2024/01/01\r故障內容:故障\r維修單號:M2", 0), 0u) << joined;
}

TEST_F(ListReportsTest, WarrantyListRepairHistoryAndItsOpeningRange) {
    // The range of end dates opens up to the latest acquisition, 2023/12/01 from W2. W1's pedate
    // lies before that, W2's a year after.
    insert("asset", {{"astno", c("W1")}, {"astname", c("冷氣機")}, {"getdate", d(2023, 1, 1)}, {"pedate", d(2023, 6, 1)}});
    insert("asset", {{"astno", c("W2")}, {"astname", c("印表機")}, {"getdate", d(2023, 12, 1)}, {"pedate", d(2024, 12, 1)}});
    const auto fix = [this](const char* no, db::Value entered, const char* fault) {
        insert("as_asfix", {{"tradeno", c(no)}, {"astno", c("W1")}, {"datadate", entered}, {"badnote", db::Value::memo(fault)}});
    };
    // Stored as 12, 10 and 11 January, so the printed order has to come from sorting. X9 is dated
    // before the repair range set below.
    fix("X3", d(2024, 1, 12), "漏水");
    fix("X1", d(2024, 1, 10), "不冷");
    fix("X2", d(2024, 1, 11), "異音");
    fix("X9", d(2023, 12, 1), "舊的");
    auto window = std::make_unique<pdayasp>(environment, services);
    window->start();
    FormDriver::showActive(window->form1());
    EXPECT_FALSE(window->Repairdate->isVisibleTo(window->form1()));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 1);
    EXPECT_TRUE(previewer.texts[0].contains(QStringLiteral("冷氣機")));
    EXPECT_FALSE(previewer.texts[0].contains(QStringLiteral("印表機"))) << "ends after the latest acquisition";
    EXPECT_FALSE(previewer.texts[0].contains(QStringLiteral("不冷"))) << "no history unless asked for";

    // The field shows the ROC year. Turning 112 into 113 moves the end from 2023/12/01 to
    // 2024/12/01, exactly W2's pedate, so the end day itself counts.
    window->Pedate->xendno->setText(window->Pedate->xendno->text().replace(QStringLiteral("112"), QStringLiteral("113")));
    FormDriver::click(window->WithRepairs);
    EXPECT_TRUE(window->Repairdate->isVisibleTo(window->form1()));
    // X1 and X3 lie on the two ends of this range: 113.01.10 is 2024/01/10.
    window->Repairdate->xbeginno->setText(QStringLiteral("113.01.10"));
    window->Repairdate->xendno->setText(QStringLiteral("113.01.12"));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 2);
    const QString& text = previewer.texts[1];
    EXPECT_TRUE(text.contains(QStringLiteral("印表機"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("不冷")), text.indexOf(QStringLiteral("異音")));
    EXPECT_LT(text.indexOf(QStringLiteral("異音")), text.indexOf(QStringLiteral("漏水")));
    EXPECT_FALSE(text.contains(QStringLiteral("舊的"))) << "outside the repair range";
    EXPECT_TRUE(tempFiles().isEmpty());
}

}  // namespace
}  // namespace orlex::reports
