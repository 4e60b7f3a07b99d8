// Option checks and dispatch of the exports.
#include "platform/report/engine/ReportExporter.h"

#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/engine/HtmlExporter.h"
#include "platform/report/engine/ImageExporter.h"
#include "platform/report/engine/OdtExporter.h"
#include "platform/report/engine/PdfExporter.h"
#include "platform/report/engine/PdfPageWriter.h"
#include "platform/report/engine/TextExporter.h"
#include "platform/report/engine/XlsxExporter.h"

namespace orlex::report {

// The switch has no default, so a compiler can warn when a new format gets no name here. The bare
// name at the end serves a value that matches no case.
QString ReportExporter::defaultFileName(ExportFormat format) {
    switch (format) {
    case ExportFormat::Spreadsheet: return QStringLiteral("output.xlsx");
    case ExportFormat::WordProcessor: return QStringLiteral("output.odt");
    case ExportFormat::Pdf: return QStringLiteral("output.pdf");
    case ExportFormat::Html: return QStringLiteral("output.html");
    case ExportFormat::Text: return QStringLiteral("output.txt");
    case ExportFormat::Document: return QStringLiteral("output") + DocumentArchive::extension;
    case ExportFormat::DocumentXml: return QStringLiteral("output.xml");
    case ExportFormat::Jpeg: return QStringLiteral("output.JPG");
    }
    return QStringLiteral("output");
}

namespace {

// Shared by pageWriter and exportDocument, so both refuse the same options with the same messages.
// The first test that fails decides the result.
ReportResult checkOptions(ExportFormat format, const ExportOptions& options) {
    if (options.outputFile.trimmed().isEmpty())
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("未指定檔案名稱"));
    // Either password alone is enough for a refusal, and the format is not looked at, so PDF is
    // refused as well.
    if (!options.userPassword.isEmpty() || !options.ownerPassword.isEmpty())
        return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("此轉檔格式不支援密碼保護"));
    const QString codePage = options.codePage.trimmed().toLower();
    // Text skips this test because TextExporter::write judges the code page itself. For the other
    // formats an accepted value only passes the check: exportDocument does not hand it to their
    // writers.
    if (format != ExportFormat::Text && !codePage.isEmpty() && codePage != u"big5" && codePage != u"utf-8" && codePage != u"950")
        return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("不支援的字碼頁 %1").arg(options.codePage));
    // Both limits are accepted, 0 and 100. Other formats ignore the quality, so an odd value there
    // does not stop the export.
    if (format == ExportFormat::Jpeg && (options.jpegQuality < 0 || options.jpegQuality > 100))
        return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("圖檔品質須在 0 至 100 之間"));
    return ReportResult::success();
}

}  // namespace

// A null return has two meanings that only `checked` tells apart: success means the format has no
// page-by-page writer, failure means the options were refused. `checked` is overwritten on every
// call.
std::unique_ptr<PageSink> ReportExporter::pageWriter(ExportFormat format, const ExportOptions& options, ReportResult& checked) {
    checked = ReportResult::success();
    if (format != ExportFormat::Pdf) return nullptr;
    checked = checkOptions(format, options);
    if (!checked) return nullptr;
    // The page total is not known at this point, so the writer gets the range itself, where
    // exportDocument passes a list of selected indexes.
    return std::make_unique<PdfPageWriter>(options.outputFile, options.pages);
}

ReportResult ReportExporter::exportDocument(const ReportDocument& document, ExportFormat format, const ExportOptions& options) {
    if (ReportResult checked = checkOptions(format, options); !checked) return checked;
    if (format == ExportFormat::Jpeg) return ImageExporter::write(document, options.outputFile, options.jpegQuality);
    // The saved document keeps the whole report so it prints as the original did.
    if (format == ExportFormat::Document || format == ExportFormat::DocumentXml) {
        // A partial range is refused before either save function runs, so the output path is not
        // touched by this call.
        if (!options.pages.isAll())
            return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("報表文件只能儲存全部頁數"));
        return format == ExportFormat::Document ? DocumentArchive::save(document, options.outputFile)
                                                : DocumentArchive::saveXml(document, options.outputFile);
    }
    std::vector<int> pages;
    // Turns the range into the page indexes the writers below take. A range that fails to select
    // returns here, before a writer is called.
    if (ReportResult selected = options.pages.select(document.totalPages(), pages); !selected) return selected;
    switch (format) {
    case ExportFormat::Spreadsheet: return XlsxExporter::write(document, pages, options.outputFile);
    case ExportFormat::WordProcessor: return OdtExporter::write(document, pages, options.outputFile);
    case ExportFormat::Pdf: return PdfExporter::write(document, pages, options.outputFile);
    case ExportFormat::Html: return HtmlExporter::write(document, pages, options.outputFile);
    case ExportFormat::Text: return TextExporter::write(document, pages, options.outputFile, options.codePage);
    // Jpeg and the two document formats have already returned above, so they need no case in this
    // switch.
    default: break;
    }
    return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("不支援的轉檔格式"));
}

}  // namespace orlex::report
