// Through the running program: each list bar opens its report window, which runs with
// its start values over one small set of slips and prints into a PDF-file printer.
#include <gtest/gtest.h>

#include <QLocale>

#include <functional>
#include <QRegularExpression>

#include "platform/db/TableWrites.h"
#include "reports/forms/DepartmentListWindows.h"
#include "reports/forms/DepreciationWindows.h"
#include "reports/forms/TrackingWindows.h"
#include "reports/tests/ReportMenuFixture.h"

namespace orlex::reports {
namespace {

using ui::testing::FormDriver;

using framework::testing::holdsOtherSettingsDate;
using framework::testing::printedWord;

// Supplies one connected set of slips whose sums are small enough to check by hand. The tests open
// the windows through the menu, so the bar, the form, the query and the layout are covered
// together.
class ListReportMenuTest : public testing::ReportMenuFixture {
protected:
    using Rows = std::vector<std::vector<db::Value>>;
    // An ASSERT leaves only this helper and not the calling test. The failure is still recorded,
    // with the table name, and the test goes on.
    static void rows(db::DataSession& data, const char* table, const std::vector<std::string>& fields, const Rows& values) {
        const auto written = db::insertRows(data, table, fields, values);
        ASSERT_TRUE(written.ok()) << table << ": " << written.result.message;
    }
    static db::Value i(int v) { return db::Value::integer(v); }

    // Two assets, one slip of every kind, each dated inside its window's start values
    // (the tracking slips on the fixture's today, 2024-01-15).
    static void slips(db::DataSession& data) {
        rows(data, "dept", {"deptno", "deptname"}, {{c("D1"), c("管理部")}, {c("D2"), c("生產部")}});
        rows(data, "keeper", {"keeperno", "keepname"}, {{c("P1"), c("王小明")}});
        rows(data, "company", {"titleno", "titlename"}, {{c("T1"), c("總公司")}});
        rows(data, "astkind", {"kindno", "kindname"}, {{c("K1"), c("電腦設備")}});
        rows(data, "reason", {"reasno", "reasname"}, {{c("R1"), c("報廢")}});
        rows(data, "asno", {"asfixno", "asfixname"}, {{c("F1"), c("電腦類")}});
        rows(data, "items", {"itemno", "itemname"}, {{c("1501-000"), c("機器設備")}});
        // The totals printed later come from these two rows: cost 10000 + 5000 = 15,000,
        // accumulated depreciation 2400 + 600 = 3,000, residual value 1000 + 500 = 1,500, and
        // 15,000 - 3,000 = 12,000. A2 has no keeper and no asfixno, so lists that join those
        // tables are also tried with a blank code.
        rows(data, "asset",
             {"astno", "astname", "deptno", "keeperno", "kindno", "titleno", "asfixno", "tradeqty", "getdate", "datadate",
              "totcost", "tdepcost", "restcost", "itemno", "pedate"},
             {{c("A1"), c("桌上電腦"), c("D1"), c("P1"), c("K1"), c("T1"), c("F1"), n(2), d(2023, 3, 15), d(2023, 3, 15),
               n(10000), n(2400), n(1000), c("1501-000"), d(2023, 6, 30)},
              {c("A2"), c("會議桌"), c("D2"), c(""), c("K1"), c("T1"), c(""), n(3), d(2023, 5, 1), d(2023, 5, 1), n(5000),
               n(600), n(500), c("1501-000"), d(2023, 4, 1)}});
        // The month code is in ROC form, 113 for 2024 and then 01, and the slip is dated on the
        // last day of that month.
        rows(data, "asdep", {"tradeno", "monthno", "datadate"}, {{c("S1"), c("11301"), d(2024, 1, 31)}});
        // 200 + 100 gives the 300 that the depreciation lists show for the month.
        rows(data, "asdpitem", {"tradeno", "astno", "secno", "depcost", "totcost"},
             {{c("S1"), c("A1"), n(1), n(200), n(10000)}, {c("S1"), c("A2"), n(1), n(100), n(5000)}});
        rows(data, "desset", {"tradeno", "astno", "reasno", "datadate", "amount", "tradeqty"},
             {{c("DS1"), c("A1"), c("R1"), d(2024, 1, 10), n(300), n(1)}});
        rows(data, "astran", {"tradeno", "titleno", "reasno", "datadate"}, {{c("TR1"), c("T1"), c("R1"), d(2024, 1, 10)}});
        rows(data, "astitem", {"tradeno", "line_no", "astno", "odeptno", "ndeptno"}, {{c("TR1"), n(1), c("A1"), c("D1"), c("D2")}});
        rows(data, "asmove", {"tradeno", "reasno", "datadate", "supno"}, {{c("MV1"), c("R1"), d(2024, 1, 10), c("")}});
        rows(data, "asmitem", {"tradeno", "line_no", "astno", "kindno", "tradeqty"}, {{c("MV1"), n(1), c("A1"), c("+"), n(5)}});
        // Two slips for one asset, so that detail and total lists differ: increases 100 + 50 =
        // 150, decreases 0 + 20 = 20. The total list is expected to show V2 and its memo, which
        // belong to the later slip.
        rows(data, "asidpri", {"tradeno", "astno", "incamo", "desamo", "datadate", "deptno", "memo"},
             {{c("V1"), c("A1"), n(100), n(0), d(2024, 1, 10), c("D1"), c("加裝")},
              {c("V2"), c("A1"), n(50), n(20), d(2024, 1, 12), c("D1"), c("升級")}});
        // Lent out here and handed back in full by BK1 below, 2 pieces of 2. The lending list is
        // therefore empty on its start values, while the return list has a line.
        rows(data, "as_brout", {"broutno", "tradedate", "bkindate", "keeperno", "brchkno3"},
             {{c("B1"), d(2024, 1, 15), d(2024, 1, 20), c("P1"), i(1)}});
        rows(data, "as_broitem", {"broutno", "astno", "tradeqty", "shipqty", "lendname"},
             {{c("B1"), c("A1"), n(2), n(2), c("陳先生")}});
        rows(data, "as_bkin", {"bkinno", "datadate", "broutno"}, {{c("BK1"), d(2024, 1, 15), c("B1")}});
        rows(data, "as_bkiitem", {"bkinno", "astno", "tradeqty", "datadate"}, {{c("BK1"), c("A1"), n(2), d(2024, 1, 15)}});
        rows(data, "as_risk", {"rtradeno", "datadate", "astno", "risker", "redate", "amount", "ramount"},
             {{c("RK1"), d(2024, 1, 10), c("A1"), c("國泰產險"), d(2024, 1, 15), n(8000), n(120)}});
        // fixself 1 and the note with blanks around it are expected to print as one word, 自行修護更換,
        // which shows that the note is trimmed before it is joined on.
        rows(data, "as_asfix", {"tradeno", "datadate", "astno", "badno", "fokdate", "fixself", "fixnote", "fixprice", "tradeqty"},
             {{c("FX1"), d(2024, 1, 15), c("A1"), c("R1"), d(2024, 1, 15), n(1), c(" 更換 "), n(1500), n(1)}});
    }
};

// Nothing is typed into the windows: what prints depends on their start values alone, so a wrong
// opening date range shows up as missing text.
TEST_F(ListReportMenuTest, EveryListBarOpensItsWindowAndPrintsItsStartValues) {
    struct Case {
        int pad;
        const char* bar;
        const char* form;
        std::vector<const char*> expected;  // empty: the window answers "S 查無資料"
    };
    // form is the name the window must report for its bar, which catches a bar wired to the wrong
    // window. The texts were picked to cover a heading, a code and, where there is one, a sum.
    const std::vector<Case> cases = {
        {8, "部門資產清冊表", "pastdept", {"部門資產明細表", "管理部", "桌上電腦", "電腦類", "合計 2 筆"}},
        {8, "資產存放明細表", "pastin", {"固定資產存放表", "A1", "會議桌", "15,000"}},
        {4, "期間資產提列折舊報表", "pasdep", {"期間提列折舊明細表", "S1", "A1", "300", "15,000"}},
        {8, "資產折舊統計表", "passetlist", {"1501-000", "15,000", "300", "3,000", "1,500", "12,000", "11301"}},
        {8, "資產減損明細表", "pdesset", {"資產減損明細表", "DS1", "桌上電腦", "300"}},
        {8, "資產移轉明細表", "pastran", {"資產移轉明細表", "TR1", "D2", "合計 1 筆"}},
        {8, "資產異動明細表", "pasmove", {"期間資產異動明細表", "MV1", "A1", "5"}},
        {8, "資產增減值明細", "pasidpri", {"資產增減值明細表", "V1", "V2", "150", "20"}},
        {8, "資產增減值總計", "pasidpri2", {"資產增減值統計", "V2", "升級", "150", "20"}},
        {8, "資產保險明細表", "pdayrisk", {"資產保險明細表", "RK1", "國泰產險", "8,000"}},
        {8, "資產借出明細表", "pdaybor", {}},
        {8, "資產歸還明細表", "pdaybkin", {"資產歸還明細表", "BK1", "B1", "陳先生"}},
        {8, "資產維修明細表", "pdayasfix", {"資產維修明細表", "FX1", "自行修護更換", "1,500"}},
        {8, "資產保固明細表", "pdayasp", {"資產保固明細表", "A2", "會議桌"}},
    };
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        // Stored before a window is opened, because start values such as the date ranges can
        // depend on the rows present.
        slips(program.session());
        for (const Case& k : cases) {
            openBar(program, workspace, k.pad, QString::fromUtf8(k.bar), [&](framework::stdforms& form) {
                auto* window = qobject_cast<ReportWindow*>(&form);
                ASSERT_NE(window, nullptr) << k.bar;
                EXPECT_EQ(window->formSetName().trimmed(), QString::fromUtf8(k.form));
                // Announced before printing, since the message comes up during the click.
                if (k.expected.empty()) messages.expect(QLatin1Char('S'), QStringLiteral("查無資料"), 1);
                const QString text = printKindOne(*window->Prtseter2);
                // For an empty list the message is not enough: the printer must have received
                // nothing as well.
                if (k.expected.empty()) {
                    EXPECT_TRUE(text.isEmpty()) << k.bar << " printed " << text.toStdString();
                }
                for (const char* part : k.expected)
                    EXPECT_TRUE(printedWord(text, QString::fromUtf8(part))) << k.bar << ": " << part << "\n" << text.toStdString();
                // The window has to be closed before the next bar is opened.
                FormDriver::click(window->Prtseter2->exitbtn);
            });
            // Checked after each bar, so that a message that never came is noticed at the window
            // that owed it and not at the end of the run.
            messages.verifyAllConsumed();
        }
    });
    // Looked at after the program has ended; it covers all the windows, including the lending list
    // that printed nothing.
    EXPECT_TRUE(reportTablesLeft().isEmpty()) << reportTablesLeft().join(QLatin1Char(' ')).toStdString();
}

// Each list's layout printed under the ROC and the Gregorian date setting with no and
// with two amount decimals (mark 201): its dates and amounts as printed, each a whole
// word of the page so that no page number or longer figure stands in for it.
TEST_F(ListReportMenuTest, DatesAndAmountsPrintInTheSettingsForm) {
    // The same cases serve both settings, each with its own column of expected words, so a new
    // case needs both columns.
    struct Case {
        int pad;
        const char* bar;
        std::vector<const char*> roc0;        // date type "0", mark 201 "0"
        std::vector<const char*> gregorian2;  // date type "2", mark 201 "2"
        // Left empty for a window that is printed as it opens. An empty std::function tests as
        // false, which the loop relies on before it calls it.
        std::function<void(ReportWindow&)> variant = {};  // picks the window's other layout
    };
    // Each of these three helpers casts to one window class and so may be paired only with the bar
    // that opens that window.
    const auto byDepartment = [](ReportWindow& w) { FormDriver::click(qobject_cast<pastdept*>(&w)->ByDept); };
    const auto fullFormat = [](ReportWindow& w) { FormDriver::click(qobject_cast<pasdep*>(&w)->Format->button(2)); };
    // The slip set's only lending has been returned in full and does not show on the start values.
    // Ticking 全部 and choosing the status button(3) brings it onto the page.
    const auto everyLending = [](ReportWindow& w) {
        auto* lending = qobject_cast<pdaybor*>(&w);
        FormDriver::click(lending->Reasons[4]);
        FormDriver::click(lending->Status->button(3));
    };
    // These layouts print ROC dates with dots and without a leading zero, 112.03.15 for
    // 2023-03-15, where the custody card has 0112/03/15. The last four cases print other
    // selections or layouts of windows that may already appear above.
    const std::vector<Case> cases = {
        {8, "部門資產清冊表", {"112.03.15", "112.05.01"}, {"2023/03/15", "2023/05/01"}},
        {8, "資產存放明細表", {"112.03.15", "10,000", "5,000", "15,000"}, {"2023/03/15", "10,000.00", "5,000.00", "15,000.00"}},
        {8, "資產折舊統計表", {"112.03.15", "15,000", "300", "3,000", "1,500", "12,000"},
         {"2023/03/15", "15,000.00", "300.00", "3,000.00", "1,500.00", "12,000.00"}},
        {8, "資產減損明細表", {"113.01.10", "300", "1,000"}, {"2024/01/10", "300.00", "1,000.00"}},
        {8, "資產移轉明細表", {"113.01.10"}, {"2024/01/10"}},
        {8, "資產異動明細表", {"113.01.10"}, {"2024/01/10"}},
        {8, "資產增減值明細", {"113.01.12", "100", "50", "20", "150"}, {"2024/01/12", "100.00", "50.00", "20.00", "150.00"}},
        {8, "資產增減值總計", {"113.01.12", "150", "20"}, {"2024/01/12", "150.00", "20.00"}},
        {8, "資產保險明細表", {"113.01.10", "113.01.15", "8,000", "120"}, {"2024/01/10", "2024/01/15", "8,000.00", "120.00"}},
        {8, "資產歸還明細表", {"113.01.15"}, {"2024/01/15"}},
        {8, "資產維修明細表", {"113.01.15", "1,500"}, {"2024/01/15", "1,500.00"}},
        {8, "資產保固明細表", {"112.05.01", "112.04.01", "5,000"}, {"2023/05/01", "2023/04/01", "5,000.00"}},
        {4, "期間資產提列折舊報表", {"113.01.31", "112.03.15", "10,000", "200", "2,400", "1,000"},
         {"2024/01/31", "2023/03/15", "10,000.00", "200.00", "2,400.00", "1,000.00"}},
        {8, "部門資產清冊表", {"112.03.15", "112.05.01"}, {"2023/03/15", "2023/05/01"}, byDepartment},
        {4, "期間資產提列折舊報表", {"113.01.31", "10,000", "200", "2,400", "1,000"},
         {"2024/01/31", "10,000.00", "200.00", "2,400.00", "1,000.00"}, fullFormat},
        {8, "資產借出明細表", {"113.01.15"}, {"2024/01/15"}, everyLending},
    };
    // The rows stay in the database between the two runs, so they are stored in the first one
    // only; a second insert would double the sums.
    bool first = true;
    for (const bool gregorian : {false, true}) {
        // Written before the program starts, so that it comes up with these settings. The two
        // marks happen to take the same digit but are independent: 31 is the date type, 201 the
        // number of amount decimals.
        writeSettings({{31, QString::fromLatin1(gregorian ? "2" : "0")}, {201, QString::fromLatin1(gregorian ? "2" : "0")}});
        run([&](shell::ProgramShell& program, QMdiArea& workspace) {
            if (first) slips(program.session());
            first = false;
            for (const Case& k : cases) {
                openBar(program, workspace, k.pad, QString::fromUtf8(k.bar), [&](framework::stdforms& form) {
                    auto* window = qobject_cast<ReportWindow*>(&form);
                    ASSERT_NE(window, nullptr) << k.bar;
                    // Applied before printing, since the choice decides which layout or which rows
                    // are used.
                    if (k.variant) k.variant(*window);
                    const QString text = printKindOne(*window->Prtseter2);
                    // Whole words matter here: "300" must not be satisfied by a longer figure that
                    // contains it.
                    for (const char* word : gregorian ? k.gregorian2 : k.roc0) {
                        EXPECT_TRUE(printedWord(text, QString::fromUtf8(word))) << k.bar << (gregorian ? " gregorian, 2: " : " roc, 0: ") << word
                                                                  << "\n" << text.toStdString();
                    }
                    // Catches a date that the expected words do not mention but that was printed
                    // in the form of the other setting.
                    EXPECT_FALSE(holdsOtherSettingsDate(text, gregorian)) << k.bar << ": a date of the other setting\n"
                                                                            << text.toStdString();
                    FormDriver::click(window->Prtseter2->exitbtn);
                });
            }
        });
    }
}

// Covers what the start values do not reach: the layouts behind an option, and a list too long for
// one page.
TEST_F(ListReportMenuTest, VariantLayoutsAndASecondPage) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        slips(data);
        openBar(program, workspace, 8, QStringLiteral("部門資產清冊表"), [&](framework::stdforms& form) {
            auto* window = qobject_cast<pastdept*>(&form);
            ASSERT_NE(window, nullptr);
            FormDriver::click(window->ByDept);
            const QString text = printKindOne(*window->Prtseter2);
            EXPECT_TRUE(text.contains(QStringLiteral("部門: D1 管理部"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("部門: D2 生產部")));
            // A1 belongs to D1 and A2 to D2, so each department has a subtotal of one asset and
            // the phrase must occur twice.
            EXPECT_EQ(text.count(QStringLiteral("小計 1 筆")), 2) << "a subtotal per department";
            FormDriver::click(window->Prtseter2->exitbtn);
        });
        openBar(program, workspace, 4, QStringLiteral("期間資產提列折舊報表"), [&](framework::stdforms& form) {
            auto* window = qobject_cast<pasdep*>(&form);
            ASSERT_NE(window, nullptr);
            // The second format uses another layout, recognised by its slip heading 提列單號 and its
            // 增值 column.
            FormDriver::click(window->Format->button(2));
            const QString text = printKindOne(*window->Prtseter2);
            EXPECT_TRUE(text.contains(QStringLiteral("提列單號: S1"))) << "rpasdep2\n" << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("增值")));
            FormDriver::click(window->Prtseter2->exitbtn);
        });

        Rows many;
        for (int k = 1; k <= 60; ++k) {
            // Padded to two digits, C01 to C60, so that order by text and order by number agree.
            const std::string no = "C" + std::string(k < 10 ? "0" : "") + std::to_string(k);
            many.push_back({c(no), c("椅子" + no), d(2023, 4, 1), n(1)});
        }
        // Stored only now, after the department list has been checked against the original two
        // assets. The new rows leave out the other columns, department and cost among them.
        rows(data, "asset", {"astno", "astname", "getdate", "tradeqty"}, many);
        openBar(program, workspace, 8, QStringLiteral("資產存放明細表"), [&](framework::stdforms& form) {
            auto* window = qobject_cast<pastin*>(&form);
            ASSERT_NE(window, nullptr);
            const QString text = printKindOne(*window->Prtseter2);
            // The printed text separates pages with form feeds. Empty parts are dropped, so a feed
            // at the very end does not count as a page.
            const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            // An ASSERT, because pages[1] is read below. The 62 assets have to fill more than one
            // page and no more than two.
            ASSERT_EQ(pages.size(), 2) << text.toStdString();
            for (const QString& page : pages) EXPECT_TRUE(page.contains(QStringLiteral("存放地點"))) << "the column header";
            // 60 chairs of 1, plus 2 of A1 and 3 of A2, make 65: the total runs over both pages
            // and does not start again on the second.
            EXPECT_TRUE(printedWord(pages[1], QStringLiteral("65"))) << "the quantity total on the last page";
            FormDriver::click(window->Prtseter2->exitbtn);
        });
    });
}

}  // namespace
}  // namespace orlex::reports
