// The stock-take slip printed a page per category: within a category and department the
// assets stand in the Big5 order of their names, as every list orders Chinese text.
#include <gtest/gtest.h>

#include <QFile>

#include "framework/testing/PdfReportOutput.h"
#include "tracking/forms/pchkas.h"
#include "tracking/forms/tests/TrackingFormFixture.h"

namespace orlex::tracking {
namespace {

using ui::testing::FormDriver;
using namespace testing;

class StockTakePrintOrderTest : public TrackingFormFixture {};

TEST_F(StockTakePrintOrderTest, NamesWithinACategoryStandInBig5Order) {
    // Big5 puts 水 (4 strokes) before 印 (6 strokes); code points put 印 (U+5370) first.
    const char* names[] = {"電腦主機二", "印表機", "水塔"};
    insert("chkas", {{"tradeno", c("T1")}, {"datadate", day(2024, 3, 1)}});
    for (int n = 0; n < 3; ++n) {
        const std::string astno = "K" + std::to_string(n + 1);
        insert("asset", {{"astno", c(astno.c_str())}, {"astname", c(names[n])}, {"kindno", c("K01")}, {"deptno", c("D01")}});
        insert("chkaitem", {{"tradeno", c("T1")}, {"line_no", num(n + 1)}, {"pkno", db::Value::integer(n + 1)},
                            {"astno", c(astno.c_str())}, {"tradeqty", num(1)}, {"anginqty", num(1)}});
    }
    const QString path = dir.filePath(QStringLiteral("chkas.pdf"));
    framework::testing::PdfPrintServices printing(state, environment.ui, path);
    pchkas print(environment, printing.services, QStringLiteral("T1"));
    print.start();
    FormDriver::showActive(print.form1());
    ASSERT_TRUE(FormDriver::click(print.ByKind));
    ASSERT_TRUE(print.ByKind->isChecked());
    ASSERT_TRUE(FormDriver::click(print.Prtseter1->prvbtn));
    const QString pdf = framework::testing::pdfText(path);
    const qsizetype water = pdf.indexOf(QStringLiteral("水塔")), printer = pdf.indexOf(QStringLiteral("印表機")),
                    computer = pdf.indexOf(QStringLiteral("電腦主機二"));
    ASSERT_GE(water, 0) << pdf.toStdString();
    EXPECT_LT(water, printer) << pdf.toStdString();
    EXPECT_LT(printer, computer) << pdf.toStdString();
    EXPECT_EQ(pdf.count(QLatin1Char('\f')), 1) << "one category, one page";
}

}  // namespace
}  // namespace orlex::tracking
