// The asset slip print into a PDF file: the number, name and code names of the asset the
// card shows; an unknown code prints with an empty name; no print cursor stays open.
#include <QProcess>

#include "core/common/TempFiles.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/output/ReportOutput.h"
#include "register/forms/passet.h"
#include "register/tests/AssetCardFixture.h"

namespace orlex::assets {
namespace {

using testing::FormDriver;

class PdfPreviewer final : public report::ReportPreviewer {
public:
    QString path;
    int written = 0;
    void showWriterPreview(const report::ReportDocument& document) override {
        std::vector<int> pages;
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        if (report::PdfExporter::write(document, pages, path).ok()) ++written;
    }
    void openConverterPreview(report::ReportJob&) override {}
};

QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

class AssetPrintTest : public testing::AssetCardFixture {};

TEST_F(AssetPrintTest, SlipShowsTheAssetWithItsCodeNames) {
    insert("usecond", {{"condno", c("1")}, {"condname", c("使用中")}});
    insert("dept", {{"deptno", c("D1")}, {"deptname", c("資訊部")}});
    insert("asset", {{"astno", c("P-001")}, {"astname", c("伺服器")}, {"kindno", c("K1")}, {"condno", c("1")},
                     {"deptno", c("D1")}, {"supno", c("NOSUCH")}, {"getcost", num(1234)}, {"totcost", num(1234)}});
    QDir().mkpath(state.resolvedTempPath());
    core::TempFiles temp(state);
    PdfPreviewer preview;
    preview.path = dir.filePath(QStringLiteral("slip.pdf"));
    auto card = open();
    card->printing.reportOutput = [&](db::DataSession& s) {
        report::ReportEnvironment where;
        where.layoutFolders = {QStringLiteral(ORLEX_TEST_DATA_DIR "/../dist/rpt")};
        report::ReportOutputServices output;
        output.state = &state;
        output.messages = &core;
        output.tempFiles = &temp;
        output.previewer = &preview;
        return report::ReportOutput(s, where, output);
    };
    const std::vector<std::string> aliasesBefore = session.aliases();
    QString offered;
    onModal([&](QWidget* window) {
        auto* number = child<QWidget>(window, "Fgetkey1")->findChild<QLineEdit*>(QStringLiteral("Text1"));
        offered = number->text();
        auto* print = window->findChild<framework::prtseter*>();
        FormDriver::click(print->prvbtn);
        FormDriver::click(print->prvbtn);
        FormDriver::click(print->exitbtn);
    });
    FormDriver::click(card->Cmdmenu1->prnbtn);
    EXPECT_EQ(offered.trimmed(), QStringLiteral("P-001"));
    EXPECT_EQ(preview.written, 2);
    const QString text = pdfText(preview.path);
    for (const char* shown : {"P-001", "伺服器", "電腦設備", "使用中", "資訊部", "NOSUCH", "1,234.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_EQ(session.aliases(), aliasesBefore) << "no print cursor stays open";
    EXPECT_EQ(card->pCondflag(), 2);
}

}  // namespace
}  // namespace orlex::assets
