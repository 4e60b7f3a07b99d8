// Report output for print-form tests: the writer's preview goes into a PDF file instead
// of a window, and pdfText() reads the file back through pdftotext.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/TempFiles.h"
#include "framework/print/PrintSetterServices.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/output/ReportOutput.h"

namespace orlex::framework::testing {

class PdfPreviewer final : public report::ReportPreviewer {
public:
    QString path;
    int shown = 0;
    void showWriterPreview(const report::ReportDocument& document) override {
        std::vector<int> pages;
        for (int n = 0; n < document.totalPages(); ++n) pages.push_back(n);
        if (report::PdfExporter::write(document, pages, path).ok()) ++shown;
    }
    void openConverterPreview(report::ReportJob&) override {}
};

// The text of a PDF file, laid out, with the CJK font's compatibility forms folded.
inline QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// `word` stands on the page between blanks or line ends: "300" is not read out of
// "3,000", a page number or "300.00".
inline bool printedWord(const QString& text, const QString& word) {
    const QRegularExpression whole(QStringLiteral("(^|\\s)") + QRegularExpression::escape(word) + QStringLiteral("(\\s|$)"));
    return whole.match(text).hasMatch();
}

// A date in the form of the other date setting than the one printed: a Gregorian
// "2024/01/10" on a ROC page, a ROC "113.01.10" on a Gregorian one.
inline bool holdsOtherSettingsDate(const QString& text, bool gregorian) {
    static const QRegularExpression roc(QStringLiteral("\\b1\\d\\d\\.\\d\\d\\.\\d\\d\\b"));
    static const QRegularExpression western(QStringLiteral("\\b20\\d\\d/\\d\\d/\\d\\d\\b"));
    return text.contains(gregorian ? roc : western);
}

// Output calls over the shipped layouts whose preview (kind 2) writes `preview.path`.
class PdfReportOutput {
public:
    PdfReportOutput(core::AppState& state, core::Messages& messages, const QString& pdfPath)
        : state_(state), messages_(messages), temp_(state) {
        preview.path = pdfPath;
    }
    report::ReportOutput operator()(db::DataSession& session) {
        report::ReportEnvironment where;
        where.layoutFolders = {QStringLiteral(ORLEX_SOURCE_DIST_RPT)};
        report::ReportOutputServices output;
        output.state = &state_;
        output.messages = &messages_;
        output.tempFiles = &temp_;
        output.previewer = &preview;
        return report::ReportOutput(session, where, output);
    }
    PdfPreviewer preview;

private:
    core::AppState& state_;
    core::Messages& messages_;
    core::TempFiles temp_;
};

// A print form's services whose preview writes `pdfPath`: the session's temporary folder
// made, its messages, and the shipped layouts.
class PdfPrintServices {
public:
    PdfPrintServices(core::AppState& state, const ui::UiServices& ui, const QString& pdfPath)
        : messages_((QDir().mkpath(state.resolvedTempPath()), state), ui), output(state, messages_, pdfPath) {
        services.reportOutput = [this](db::DataSession& session) { return output(session); };
    }
    PdfPrintServices(const PdfPrintServices&) = delete;
    PdfPrintServices& operator=(const PdfPrintServices&) = delete;

private:
    core::Messages messages_;

public:
    PdfReportOutput output;
    framework::PrintSetterServices services;
};

}  // namespace orlex::framework::testing
