// The stock-take detail list through its window: the count period opens on the stored
// slips' dates, the code criteria test the assets' present codes, and a line whose asset
// is gone stays in the list.
#include <gtest/gtest.h>

#include "platform/ui/forms/testing/FormDriver.h"
#include "reports/forms/pdaychkas.h"
#include "reports/tests/ReportFixture.h"

namespace orlex::reports {
namespace {

using ui::testing::FormDriver;

class StockTakeReportsTest : public testing::ReportFixture {
protected:
    StockTakeReportsTest() {
        insert("asset", {{"astno", c("P1")}, {"astname", c("影印機")}, {"deptno", c("D1")}, {"keeperno", c("K1")}});
        insert("asset", {{"astno", c("P2")}, {"astname", c("碎紙機")}, {"deptno", c("D2")}, {"keeperno", c("K1")}});
        slip("S1", d(2024, 1, 10), {{"P2", 1}, {"P15", 2}});
        slip("S2", d(2024, 2, 20), {{"P1", 3}});
    }
    void slip(const char* no, db::Value date, const std::vector<std::pair<const char*, int>>& lines) {
        insert("chkas", {{"tradeno", c(no)}, {"datadate", date}});
        int pk = 0;
        for (const auto& [astno, counted] : lines) {
            ++pk;
            insert("chkaitem", {{"tradeno", c(no)}, {"datadate", date}, {"pkno", db::Value::integer(pk)},
                                {"line_no", db::Value::numeric(pk)}, {"astno", c(astno)},
                                {"anginqty", db::Value::numeric(counted)}, {"addqty", db::Value::numeric(counted)}});
        }
    }
};

TEST_F(StockTakeReportsTest, PeriodAndPresentCodes) {
    auto window = std::make_unique<pdaychkas>(environment, services);
    window->start();
    FormDriver::showActive(window->form1());
    EXPECT_EQ(window->form1()->windowTitle(), QStringLiteral("資產盤點明細表"));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 1);
    const QString& all = previewer.texts[0];
    // By date and asset: S1's lines (the one whose asset is gone kept), then S2's.
    EXPECT_LT(all.indexOf(QStringLiteral("P15")), all.indexOf(QStringLiteral("碎紙機")));
    EXPECT_LT(all.indexOf(QStringLiteral("碎紙機")), all.indexOf(QStringLiteral("影印機")));
    // The department the asset has now; the line without asset passes.
    window->Deptno->Text1->setText(QStringLiteral("D1"));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 2);
    EXPECT_TRUE(previewer.texts[1].contains(QStringLiteral("影印機")));
    EXPECT_TRUE(previewer.texts[1].contains(QStringLiteral("P15")));
    EXPECT_FALSE(previewer.texts[1].contains(QStringLiteral("碎紙機")));
    // A period that holds the first slip only.
    window->Deptno->Text1->clear();
    window->Period->xendno->setText(window->Period->xbeginno->text());
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 3);
    EXPECT_TRUE(previewer.texts[2].contains(QStringLiteral("碎紙機")));
    EXPECT_FALSE(previewer.texts[2].contains(QStringLiteral("影印機")));
    EXPECT_TRUE(tempFiles().isEmpty());
}

// The count dates and the print date under the ROC and the Gregorian date setting, each
// a whole printed word.
TEST_F(StockTakeReportsTest, DatesPrintInTheSettingsForm) {
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian" : "roc");
        state.switches.dateType = gregorian ? '2' : '0';
        auto window = std::make_unique<pdaychkas>(environment, services);
        window->start();
        FormDriver::showActive(window->form1());
        FormDriver::click(window->Prtseter2->prvbtn);
        ASSERT_FALSE(previewer.texts.isEmpty());
        const QString& text = previewer.texts.last();
        for (const char* word : gregorian ? std::vector<const char*>{"2024/01/10", "2024/02/20", "列印日期:2024/03/15"}
                                          : std::vector<const char*>{"113.01.10", "113.02.20", "列印日期:113.03.15"})
            EXPECT_TRUE(framework::testing::printedWord(text, QString::fromUtf8(word))) << word << "\n" << text.toStdString();
        EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
    }
}

}  // namespace
}  // namespace orlex::reports
