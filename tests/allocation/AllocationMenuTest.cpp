// Through the running program: "部門分攤比例設定處理" on the depreciation pad opens the
// allocation-ratio form, whose shares typed and saved are read back from the tables, and
// "部門資產攤提分攤明細" opens the allocation report, which prints the shares.
#include <gtest/gtest.h>

#include "depreciation/forms/deptdrate.h"
#include "depreciation/forms/pdepasrate.h"
#include "platform/db/TableWrites.h"
#include "reports/tests/ReportMenuFixture.h"

namespace orlex::depreciation {
namespace {

using ui::testing::FormDriver;

// Adds nothing to the report fixture; it only gives the tests a suite name of their own.
class AllocationMenuTest : public reports::testing::ReportMenuFixture {};

TEST_F(AllocationMenuTest, MenuOpensTheRatioFormThatStoresSharesAndTheReportThatPrintsThem) {
    // Settings are written before run(), so they are in place when the program starts its work.
    writeSettings({{64, QStringLiteral("0")}, {113, QStringLiteral("1")}, {201, QStringLiteral("0")}});
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        // Rows are put in through the program's own session, the one also used below to read back
        // what the form stored.
        db::DataSession& data = program.session();
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("M1"), db::Value::character("伺服器")}})
                        .ok());
        ASSERT_TRUE(db::insertRows(data, "dept", {"deptno", "deptname"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("D1"), db::Value::character("總務部")}})
                        .ok());
        auto* form = openFromMenu<deptdrate>(program, workspace, 4, QStringLiteral("部門分攤比例設定處理"));
        // A failed ASSERT leaves only the lambda passed to run(), so the checks after run() are
        // still carried out.
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->pmenucol, QStringLiteral("04"));
        EXPECT_EQ(form->pmenurow, QStringLiteral("07"));
        // The new button comes first, then the asset key, then the grid: the same order a user
        // follows to enter shares.
        FormDriver::click(form->Cmdmenu1->newbtn);
        FormDriver::focus(form->Fgetkey1->Text1);
        FormDriver::type(QStringLiteral("M1"));
        QTableView* grid = form->Xbrowse1->Grid1;
        FormDriver::focus(grid);
        // Columns 2 and 4 receive the department and its share. EXPECT lets the second cell be
        // tried even if the first fails, and the column number tells which one it was.
        for (const auto& [column, text] : {std::pair{2, QStringLiteral("D1")}, std::pair{4, QStringLiteral("100")}})
            EXPECT_TRUE(FormDriver::typeIntoCell(grid, 0, column, text)) << column;
        FormDriver::click(form->Cmdmenu1->savebtn);
        EXPECT_EQ(form->pCondflag(), 2);
        // Gives the number without decimals, or "none" when the query has no value, so a missing
        // value differs from a count of 0.
        const auto value = [&](const char* sql) {
            const auto v = data.queryValue(sql);
            return v ? v->number().toString(0) : std::string("none");
        };
        EXPECT_EQ(value("SELECT COUNT(*) FROM deptdrate WHERE astno = 'M1'"), "1");
        // All the conditions sit in one count, so it is 1 only if a single row holds them
        // together. Nobody typed the line number; the form supplied it.
        EXPECT_EQ(value("SELECT COUNT(*) FROM dpditem WHERE astno = 'M1' AND deptno = 'D1' AND drate = 100 AND line_no = 1"), "1");
        // The form is closed before the report is opened from the same menu.
        form->Cmdmenu1->closeAction();

        // The report needs a charge to divide: a header row carries the month, and its item row,
        // tied by tradeno, carries 250 for M1.
        ASSERT_TRUE(db::insertRows(data, "asdep", {"tradeno", "monthno"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("T1"), db::Value::character("202403")}})
                        .ok());
        ASSERT_TRUE(db::insertRows(data, "asdpitem", {"tradeno", "astno", "depcost"},
                                   std::vector<std::vector<db::Value>>{{db::Value::character("T1"), db::Value::character("M1"),
                                                                        db::Value::numeric(text::Decimal(250))}})
                        .ok());
        openBar(program, workspace, 4, QStringLiteral("部門資產攤提分攤明細"), [&](framework::stdforms& opened) {
            // The cast gives null if the menu opened some other form, which the next check catches
            // before any member is used.
            auto* report = qobject_cast<pdepasrate*>(&opened);
            ASSERT_NE(report, nullptr);
            EXPECT_EQ(report->pmenucol, QStringLiteral("04"));
            EXPECT_EQ(report->pmenurow, QStringLiteral("08"));
            report->Monthno->Text1->setText(QStringLiteral("202403"));
            report->Getdate->xbeginno->clear();  // M1 has no acquisition date
            report->Getdate->xendno->clear();
            const QString text = printKindOne(*report->Prtseter2);
            EXPECT_TRUE(text.contains(QStringLiteral("總務部"))) << text.toStdString();
            // simplified() turns each run of spaces and line breaks into one space, so column
            // widths do not matter. D1 has a share of 100, so the whole 250 is printed.
            EXPECT_TRUE(text.simplified().contains(QStringLiteral("M1 250")));
            FormDriver::click(report->Prtseter2->exitbtn);
        });
    });
    // Checked after the program has ended, when the reports should have removed their working
    // tables.
    EXPECT_TRUE(reportTablesLeft().isEmpty());
    messages.verifyAllConsumed();
}

// Both allocation layouts under the ROC and the Gregorian date setting with no and with
// two amount decimals (mark 201): the allocated charge, and in the full layout the
// acquisition date and the cost, each a whole printed word.
TEST_F(AllocationMenuTest, DatesAndAmountsFollowTheSettings) {
    // The rows inserted in the first pass are still there in the second, so they go in once and
    // only the settings change.
    bool first = true;
    for (const bool gregorian : {false, true}) {
        // Date style and decimals switch together: the first pass is ROC dates with no decimals,
        // the second Gregorian dates with two.
        writeSettings({{64, QStringLiteral("0")}, {113, QStringLiteral("1")}, {31, QString::fromLatin1(gregorian ? "2" : "0")},
                       {201, QString::fromLatin1(gregorian ? "2" : "0")}});
        run([&](shell::ProgramShell& program, QMdiArea& workspace) {
            db::DataSession& data = program.session();
            const auto rows = [&](const char* table, const std::vector<std::string>& fields,
                                  const std::vector<std::vector<db::Value>>& values) {
                ASSERT_TRUE(db::insertRows(data, table, fields, values).ok()) << table;
            };
            // The text is parsed and dereferenced unchecked, so only valid numbers may be given.
            const auto amount = [](const char* n) { return db::Value::numeric(*text::Decimal::parse(n)); };
            if (first) {
                rows("asset", {"astno", "astname", "getdate", "totcost"},
                     {{db::Value::character("M1"), db::Value::character("伺服器"), db::Value::date(*text::Date::make(2023, 3, 15)),
                       amount("12000.5")}});
                rows("dept", {"deptno", "deptname"}, {{db::Value::character("D1"), db::Value::character("總務部")}});
                rows("deptdrate", {"astno"}, {{db::Value::character("M1")}});
                rows("dpditem", {"astno", "deptno", "drate", "line_no"},
                     {{db::Value::character("M1"), db::Value::character("D1"), amount("100"), amount("1")}});
                // The month as each date setting writes it.
                rows("asdep", {"tradeno", "monthno"},
                     {{db::Value::character("T1"), db::Value::character("202403")},
                      {db::Value::character("T2"), db::Value::character("011303")}});
                rows("asdpitem", {"tradeno", "astno", "depcost"},
                     {{db::Value::character("T1"), db::Value::character("M1"), amount("250.5")},
                      {db::Value::character("T2"), db::Value::character("M1"), amount("250.5")}});
            }
            first = false;
            openBar(program, workspace, 4, QStringLiteral("部門資產攤提分攤明細"), [&](framework::stdforms& opened) {
                auto* report = qobject_cast<pdepasrate*>(&opened);
                ASSERT_NE(report, nullptr);
                // The acquisition date range is left as the form opens it, since M1 has a date
                // here, unlike in the test above.
                FormDriver::typeOver(report->Monthno->Text1, QString::fromLatin1(gregorian ? "202403" : "011303"));
                for (const int format : {1, 2}) {
                    FormDriver::click(report->Format->button(format));
                    const QString text = printKindOne(*report->Prtseter2);
                    // The half rounds up when no decimals are kept: 250.5 prints as 251 and
                    // 12000.5 as 12001. With two decimals they are padded to 250.50 and 12000.50.
                    QStringList words{QString::fromLatin1(gregorian ? "250.50" : "251")};
                    // Only the full layout has the date and the cost, so they are expected for
                    // format 2 alone. 2023 - 1911 gives the ROC year 112.
                    if (format == 2)
                        words << QString::fromLatin1(gregorian ? "2023/03/15" : "112.03.15")
                              << QString::fromLatin1(gregorian ? "12000.50" : "12001");
                    for (const QString& word : words)
                        EXPECT_TRUE(framework::testing::printedWord(text, word))
                            << format << (gregorian ? " gregorian, 2: " : " roc, 0: ") << word.toStdString() << "\n"
                            << text.toStdString();
                    // The opposite check: no date may appear in the style of the other setting,
                    // which a search for the right date alone would not notice.
                    EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
                }
                FormDriver::click(report->Prtseter2->exitbtn);
            });
        });
    }
    EXPECT_TRUE(reportTablesLeft().isEmpty());
}

}  // namespace
}  // namespace orlex::depreciation
