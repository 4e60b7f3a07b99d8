// A small register in the four containers, and report output into PDF files: every
// writer preview becomes a PDF of its own whose text is kept in order.
#pragma once

#include <QDir>

#include "framework/testing/ContainerFormFixture.h"
#include "framework/testing/PdfReportOutput.h"

namespace orlex::reports::testing {

// Stands in for the preview window, so a test reads what a report printed without any dialog
// opening.
class CollectingPreviewer final : public report::ReportPreviewer {
public:
    explicit CollectingPreviewer(QString folder) : folder_(std::move(folder)) {}
    // Its size also numbers the next PDF: the first preview writes out0.pdf, the second out1.pdf.
    // Clearing it between previews would make later ones overwrite earlier files.
    QStringList texts;
    void showWriterPreview(const report::ReportDocument& document) override {
        std::vector<int> pages;
        // Pages are picked by zero-based index, so a three-page document passes 0, 1, 2.
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        const QString path = folder_ + QStringLiteral("/out%1.pdf").arg(texts.size());
        // A failed write returns here, so no text is added and a test sees one entry fewer.
        ASSERT_TRUE(report::PdfExporter::write(document, pages, path).ok());
        texts << framework::testing::pdfText(path);
    }
    void openConverterPreview(report::ReportJob&) override {}

private:
    QString folder_;
};

class ReportFixture : public framework::testing::ContainerFormFixture {
protected:
    ReportFixture() : msg(state, environment.ui), temp(state), previewer(dir.path()) {
        QDir().mkpath(state.resolvedTempPath());
        // The lambda keeps `this` and hands out pointers to members, so the fixture must outlive
        // every window and report output built from these services.
        services.reportOutput = [this](db::DataSession& s) {
            report::ReportEnvironment where;
            where.layoutFolders = {QStringLiteral(ORLEX_SOURCE_DIST_RPT)};
            report::ReportOutputServices output;
            output.state = &state;
            output.messages = &msg;
            output.tempFiles = &temp;
            output.previewer = &previewer;
            return report::ReportOutput(s, where, output);
        };
    }

    // std::to_string writes six decimals, so 10 is parsed from "10.000000" and anything finer is
    // lost.
    static db::Value n(double v) { return db::Value::numeric(*text::Decimal::parse(std::to_string(v))); }
    static db::Value d(int y, int m, int day) { return db::Value::date(*text::Date::make(y, m, day)); }

    // The files left in the temporary folder.
    QStringList tempFiles() const { return QDir(state.resolvedTempPath()).entryList(QDir::Files); }

    core::Messages msg;
    core::TempFiles temp;
    CollectingPreviewer previewer;
    framework::PrintSetterServices services;
};

}  // namespace orlex::reports::testing
