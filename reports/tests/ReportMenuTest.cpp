// Through the running program: the report bars open their windows, which print into a
// PDF-file printer (kind 1) or preview and print each card from the writer's preview.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPrinter>
#include <QTimer>

#include "framework/testing/PdfReportOutput.h"
#include "platform/db/TableWrites.h"
#include "platform/report/widgets/DesktopReportEnvironment.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "platform/report/widgets/WriterPreviewDialog.h"
#include "reports/forms/passet1.h"
#include "reports/forms/pastkp.h"
#include "reports/tests/ReportMenuFixture.h"

namespace orlex::reports {
namespace {

using ui::testing::FormDriver;

class ReportMenuTest : public testing::ReportMenuFixture {};

// The rows go in through the program's own session before the window opens. The same window then
// prints twice, first without a month and then with one, so the second print also shows that a
// changed criterion takes effect.
TEST_F(ReportMenuTest, RegisterPrintsTwoPagesInNumberOrderWithTotalsAndMonthFigures) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        std::vector<std::vector<db::Value>> rows;
        long long cost = 0;
        // The number is padded to two digits so that text order equals number order; unpadded, B10
        // would sort before B9. Sixty rows are enough to spill onto a second page. The costs run
        // 100, 200 up to 6000 and add up to 183000.
        for (int k = 1; k <= 60; ++k) {
            const std::string no = "B" + std::string(k < 10 ? "0" : "") + std::to_string(k);
            rows.push_back({c(no), c("資產" + no), n(k * 100), n(10), d(2023, 2, 1)});
            cost += k * 100;
        }
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "totcost", "tdepcost", "getdate"}, rows).ok());
        // The month is stored as a four-digit ROC year and a month: 011202 is February 2023. The
        // item row below belongs to this head through the shared tradeno S1.
        ASSERT_TRUE(db::insertRows(data, "asdep", {"tradeno", "monthno"}, {{c("S1"), c("011202")}}).ok());
        ASSERT_TRUE(db::insertRows(data, "asdpitem", {"tradeno", "astno", "secno", "depcost"},
                                   {{c("S1"), c("B01"), n(1), n(4321)}})
                        .ok());
        openBar(program, workspace, 8, QStringLiteral("固定資產清冊表"), [&](framework::stdforms& form) {
            auto* window = qobject_cast<passet1*>(&form);
            // A failed ASSERT leaves only this lambda, so the check after run() is still reached
            // once run() returns.
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->pmenucol, QStringLiteral("08"));
            EXPECT_EQ(window->pmenurow, QStringLiteral("01"));
            FormDriver::focus(window->Astno->xbeginno);
            FormDriver::type(QStringLiteral("B01"));
            const QString first = printKindOne(*window->Prtseter2);
            // Form feeds separate the pages in the text read back. Empty parts are skipped so that
            // a closing form feed is not counted as a page. If no PDF was written the text is
            // empty, and the size check fails with zero pages.
            const QStringList pages = first.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            ASSERT_EQ(pages.size(), 2) << first.toStdString();
            for (const QString& page : pages) EXPECT_TRUE(page.contains(QStringLiteral("資產編號"))) << "column header";
            EXPECT_LT(first.indexOf(QStringLiteral("資產B09")), first.indexOf(QStringLiteral("資產B10")));
            EXPECT_LT(first.indexOf(QStringLiteral("資產B59")), first.indexOf(QStringLiteral("資產B60")));
            const QLocale english(QLocale::English);
            EXPECT_TRUE(first.contains(english.toString(cost))) << "cost total";
            // Each of the 60 assets carries 10 of depreciation, 600 together, so the book value is
            // 183000 - 600 = 182400, looked for as 182,400 with English digit grouping.
            EXPECT_TRUE(first.contains(english.toString(cost - 600))) << "book value total";

            // Typed without the leading zero of the stored 011202, yet it must find that month's
            // slip. Only B01 has a depreciation line, so 4,321 can come from nowhere else in the
            // data.
            window->Monthno->Text1->setText(QStringLiteral("11202"));
            const QString month = printKindOne(*window->Prtseter2);
            EXPECT_TRUE(month.contains(QStringLiteral("本月折舊"))) << "rpasset11";
            EXPECT_TRUE(month.contains(QStringLiteral("4,321")));
            FormDriver::click(window->Prtseter2->exitbtn);
        });
    });
    EXPECT_TRUE(reportTablesLeft().isEmpty());
}

TEST_F(ReportMenuTest, CustodyCardsPreviewOneCardPerAssetInStoredOrder) {
    run([&](shell::ProgramShell& program, QMdiArea& workspace) {
        db::DataSession& data = program.session();
        ASSERT_TRUE(db::insertRows(data, "astkind", {"kindno", "kindname"},
                                   {{c("K1"), c("電腦設備")}, {c("K2"), c("辦公家具")}})
                        .ok());
        // Stored as C3, C1, C2 with kinds K1, K2, K1, so sorting by number or grouping by kind
        // would both give a different order from the one expected below.
        ASSERT_TRUE(db::insertRows(data, "asset", {"astno", "astname", "kindno", "getdate"},
                                   {{c("C3"), c("桌上電腦"), c("K1"), d(2023, 3, 15)},
                                    {c("C1"), c("會議桌"), c("K2"), d(2023, 3, 15)},
                                    {c("C2"), c("筆記型電腦"), c("K1"), d(2023, 3, 15)}})
                        .ok());
        openBar(program, workspace, 8, QStringLiteral("資產保管卡列印"), [&](framework::stdforms& form) {
            auto* window = qobject_cast<pastkp*>(&form);
            ASSERT_NE(window, nullptr);
            // The previews are modal, so a timer prints and closes each one while the button's
            // click is still running; the list is complete when this call returns.
            const QStringList cards = printEachPreview(*window->Prtseter2);
            ASSERT_EQ(cards.size(), 3);
            const char* expected[][3] = {{"C3", "桌上電腦", "電腦設備"}, {"C1", "會議桌", "辦公家具"}, {"C2", "筆記型電腦", "電腦設備"}};
            // The size check above keeps cards[k] in range. Each card must hold its own number,
            // name and kind name, the last reached from the asset's kindno through astkind.
            for (int k = 0; k < 3; ++k)
                for (const char* part : expected[k])
                    EXPECT_TRUE(cards[k].contains(QString::fromUtf8(part))) << k << ": " << cards[k].toStdString();
            FormDriver::click(window->Prtseter2->exitbtn);
        });
    });
    // Looked at after run() has returned, when the window is closed and no report should have left
    // a file in the temporary folder.
    EXPECT_TRUE(reportTablesLeft().isEmpty());
}

}  // namespace
}  // namespace orlex::reports
