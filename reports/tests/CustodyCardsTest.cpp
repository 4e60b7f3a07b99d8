// The custody cards: one output per asset in stored order, the criteria, the empty answer
// and the report table's removal after every run.
#include <gtest/gtest.h>

#include "platform/ui/forms/testing/FormDriver.h"
#include "reports/forms/pastkp.h"
#include "reports/tests/ReportFixture.h"

namespace orlex::reports {
namespace {

using ui::testing::FormDriver;

// Fills a small register in which some codes deliberately lead nowhere: T2, S9 and D2 are used by
// assets but have no row of their own. The cards must still appear for those assets.
class CustodyCardsTest : public testing::ReportFixture {
protected:
    CustodyCardsTest() {
        insert("astkind", {{"kindno", c("K1")}, {"kindname", c("電腦設備")}});
        insert("astkind", {{"kindno", c("K2")}, {"kindname", c("辦公家具")}});
        insert("dept", {{"deptno", c("D1")}, {"deptname", c("管理部")}});
        insert("company", {{"titleno", c("T1")}, {"titlename", c("總公司")}});
        insert("sup", {{"supno", c("S1")}, {"supname", c("大同公司")}});
        // Stored out of number order: the cards follow the stored order.
        card("C3", "桌上電腦", "K1", "D1", "T1", "S1");
        // Neither T2 nor S9 exists, so this asset shows what a card does with an unknown company
        // and supplier.
        card("C1", "會議桌", "K2", "D1", "T2", "S9");
        card("C2", "筆記型電腦", "K1", "D2", "T1", "S1");
    }
    // Date and cost are the same for each asset stored through here, so the cards differ only in
    // number, name and codes.
    void card(const char* no, const char* name, const char* kind, const char* dept, const char* company, const char* sup) {
        insert("asset", {{"astno", c(no)}, {"astname", c(name)}, {"kindno", c(kind)}, {"deptno", c(dept)},
                         {"titleno", c(company)}, {"supno", c(sup)}, {"getdate", d(2023, 3, 15)}, {"getcost", n(1234)}});
    }
    // start() has to come first, since showActive() works on the form of the started window. The
    // caller owns the window and must keep it alive while it clicks.
    std::unique_ptr<pastkp> open() {
        auto window = std::make_unique<pastkp>(environment, services);
        window->start();
        FormDriver::showActive(window->form1());
        return window;
    }
};

TEST_F(CustodyCardsTest, OneCardPerAssetInStoredOrder) {
    setMark(31, QStringLiteral("0"));
    auto window = open();
    // The range opens on the lowest and highest number although C3 was stored first, so all three
    // assets are selected without typing.
    EXPECT_EQ(window->Astno->xbeginno->text().trimmed(), QStringLiteral("C1"));
    EXPECT_EQ(window->Astno->xendno->text().trimmed(), QStringLiteral("C3"));
    FormDriver::click(window->Prtseter2->prvbtn);
    // One preview per card. This is an ASSERT because the loop below indexes the three texts.
    ASSERT_EQ(previewer.texts.size(), 3);
    // In the order of insertion, C3, C1, C2: sorting the cards by number would fail here.
    const struct {
        const char* no;
        const char* name;
        const char* kind;
    } expected[] = {{"C3", "桌上電腦", "電腦設備"}, {"C1", "會議桌", "辦公家具"}, {"C2", "筆記型電腦", "電腦設備"}};
    for (int k = 0; k < 3; ++k) {
        const QString& text = previewer.texts.at(k);
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[k].no))) << k << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[k].name))) << k;
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[k].kind))) << k;
        // 2023 - 1911 = 112, printed with four digits.
        EXPECT_TRUE(text.contains(QStringLiteral("0112/03/15"))) << "ROC year under date type 0";
    }
    EXPECT_FALSE(previewer.texts.at(0).contains(QStringLiteral("會議桌"))) << "a card holds its own asset alone";
    EXPECT_TRUE(previewer.texts.at(0).contains(QStringLiteral("大同公司")));
    EXPECT_FALSE(previewer.texts.at(1).contains(QStringLiteral("大同公司"))) << "an unknown supplier prints no name";
    // The report table has to be gone once the last card is out.
    EXPECT_TRUE(tempFiles().isEmpty());
}

// A card's date of acquisition and cost under the ROC and the Gregorian date setting
// with no and with two amount decimals (mark 201), each a whole printed word.
TEST_F(CustodyCardsTest, DateAndCostPrintInTheSettingsForm) {
    // The cost is chosen so that both settings have to round: 12345.675 becomes 12,345.68 with two
    // decimals and 12,346 with none. The asset has no department, company or supplier at all.
    insert("asset", {{"astno", c("C4")}, {"astname", c("伺服器")}, {"getdate", d(2023, 3, 15)}, {"getcost", n(12345.675)}});
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian, 2" : "roc, 0");
        useDateAndAmountSettings(gregorian);
        auto window = open();
        // Both bounds are set to C4, so each pass prints that one card and none of the fixture's
        // three.
        for (QLineEdit* bound : {window->Astno->xbeginno, window->Astno->xendno}) FormDriver::typeOver(bound, QStringLiteral("C4"));
        FormDriver::click(window->Prtseter2->prvbtn);
        ASSERT_FALSE(previewer.texts.isEmpty());
        // The previewer keeps the text of the first pass, so the last entry is the one that
        // belongs to the current settings.
        const QString& text = previewer.texts.last();
        for (const char* word : gregorian ? std::vector<const char*>{"2023/03/15", "12,345.68"}
                                          : std::vector<const char*>{"0112/03/15", "12,346"})
            EXPECT_TRUE(framework::testing::printedWord(text, QString::fromLatin1(word))) << word << "\n" << text.toStdString();
    }
}

// The two criteria must both hold. D1 alone would give C3 and C1, T1 alone C3 and C2; only C3
// meets both.
TEST_F(CustodyCardsTest, DepartmentAndCompanyTogetherAndNoRows) {
    auto window = open();
    window->Deptno->Text1->setText(QStringLiteral("D1"));
    window->Titleno->Text1->setText(QStringLiteral("T1"));
    FormDriver::click(window->Prtseter2->prvbtn);
    ASSERT_EQ(previewer.texts.size(), 1);
    EXPECT_TRUE(previewer.texts.at(0).contains(QStringLiteral("C3")));

    window->Datatype->setValue(2);  // none is off the books
    // The leading W of the text in produce() is the message type, so the pattern is matched
    // against the rest.
    messages.expect(QLatin1Char('W'), QStringLiteral("^無此資料$"), 1);
    FormDriver::click(window->Prtseter2->prvbtn);
    // Still the one card of the first run: the empty selection added nothing.
    EXPECT_EQ(previewer.texts.size(), 1) << "no output";
    EXPECT_TRUE(tempFiles().isEmpty()) << "the table is removed after the message too";
}

TEST_F(CustodyCardsTest, FailingOutputLeavesNoTable) {
    // Replaces the output with one whose only layout folder does not exist, so the table is built
    // as usual and the failure comes when the layout is looked up.
    services.reportOutput = [this](db::DataSession& s) {
        report::ReportEnvironment nowhere;
        nowhere.layoutFolders = {dir.filePath(QStringLiteral("missing"))};
        report::ReportOutputServices output;
        output.state = &state;
        output.messages = &msg;
        output.tempFiles = &temp;
        output.previewer = &previewer;
        return report::ReportOutput(s, nowhere, output);
    };
    auto window = open();
    // The lower bound already opens on C1, so this leaves a single card and therefore exactly one
    // message to expect.
    window->Astno->xendno->setText(QStringLiteral("C1"));
    // The message has to name the layout that could not be used.
    messages.expect(QLatin1Char('W'), QStringLiteral("rpastkp"), 1);
    FormDriver::click(window->Prtseter2->prvbtn);
    EXPECT_TRUE(previewer.texts.isEmpty());
    EXPECT_TRUE(tempFiles().isEmpty()) << tempFiles().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace orlex::reports
