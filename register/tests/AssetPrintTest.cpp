// The asset slip print into a PDF file: the number, name and code names of the asset the
// card shows; an unknown code prints with an empty name; no print cursor stays open; its
// dates and amounts in the session's settings.
#include "framework/testing/PdfReportOutput.h"
#include "register/forms/passet.h"
#include "register/tests/AssetCardFixture.h"

namespace orlex::assets {
namespace {

using framework::testing::pdfText;
using testing::FormDriver;

class AssetPrintTest : public testing::AssetCardFixture {
protected:
    // Opens the card on the stored asset and prints its slip to the preview `times`
    // times; the PDF's text.
    QString printSlip(int times = 1) {
        QDir().mkpath(state.resolvedTempPath());
        output.preview.path = dir.filePath(QStringLiteral("slip.pdf"));
        auto card = open();
        card->printing.reportOutput = [this](db::DataSession& s) { return output(s); };
        aliasesBefore = session.aliases();
        onModal([&](QWidget* window) {
            auto* number = child<QWidget>(window, "Fgetkey1")->findChild<QLineEdit*>(QStringLiteral("Text1"));
            offered = number->text();
            auto* print = window->findChild<framework::prtseter*>();
            for (int n = 0; n < times; ++n) FormDriver::click(print->prvbtn);
            FormDriver::click(print->exitbtn);
        });
        FormDriver::click(card->Cmdmenu1->prnbtn);
        condFlag = card->pCondflag();
        return pdfText(output.preview.path);
    }
    static db::Value amount(const char* n) { return db::Value::numeric(*text::Decimal::parse(n)); }
    static db::Value day(int y, int m, int d) { return db::Value::date(*text::Date::make(y, m, d)); }

    framework::testing::PdfReportOutput output{state, core, QString()};
    std::vector<std::string> aliasesBefore;
    QString offered;
    int condFlag = 0;
};

TEST_F(AssetPrintTest, SlipShowsTheAssetWithItsCodeNames) {
    insert("usecond", {{"condno", c("1")}, {"condname", c("使用中")}});
    insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
    insert("asset", {{"astno", c("P-001")}, {"astname", c("伺服器")}, {"kindno", c("K1")}, {"condno", c("1")},
                     {"deptno", c("D1")}, {"supno", c("NOSUCH")}, {"getcost", num(1234)}, {"totcost", num(1234)}});
    const QString text = printSlip(2);
    EXPECT_EQ(offered.trimmed(), QStringLiteral("P-001"));
    EXPECT_EQ(output.preview.shown, 2);
    for (const char* shown : {"P-001", "伺服器", "電腦設備", "使用中", "資訊部", "NOSUCH", "1,234.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_EQ(session.aliases(), aliasesBefore) << "no print cursor stays open";
    EXPECT_EQ(condFlag, 2);
}

// The slip's dates and amounts under the ROC and the Gregorian date setting with no and
// with two amount decimals (mark 201), each a whole printed word.
TEST_F(AssetPrintTest, DatesAndAmountsPrintInTheSettingsForm) {
    insert("asset", {{"astno", c("P-001")}, {"astname", c("伺服器")}, {"datadate", day(2023, 3, 10)},
                     {"getdate", day(2023, 3, 15)}, {"pbdate", day(2023, 4, 1)}, {"pedate", day(2028, 3, 31)},
                     {"getcost", amount("12345.675")}, {"totcost", amount("12345.675")}, {"restcost", amount("1000")}});
    for (const bool gregorian : {false, true}) {
        SCOPED_TRACE(gregorian ? "gregorian, 2" : "roc, 0");
        useDateAndAmountSettings(gregorian);
        const QString text = printSlip();
        const QStringList words = gregorian ? QStringList{QStringLiteral("2023/03/10"), QStringLiteral("2023/03/15"),
                                                          QStringLiteral("2023/04/01"), QStringLiteral("2028/03/31"),
                                                          QStringLiteral("2024/03/15"), QStringLiteral("12,345.68"),
                                                          QStringLiteral("1,000.00"), QStringLiteral("11,345.68")}
                                            : QStringList{QStringLiteral("112.03.10"), QStringLiteral("112.03.15"),
                                                          QStringLiteral("112.04.01"), QStringLiteral("117.03.31"),
                                                          QStringLiteral("113.03.15"), QStringLiteral("12,346"),
                                                          QStringLiteral("1,000"), QStringLiteral("11,346")};
        for (const QString& word : words)
            EXPECT_TRUE(framework::testing::printedWord(text, word)) << word.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(framework::testing::holdsOtherSettingsDate(text, gregorian)) << text.toStdString();
    }
}

}  // namespace
}  // namespace orlex::assets
