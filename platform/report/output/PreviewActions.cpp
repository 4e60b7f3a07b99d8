// The preview toolbar's print, exports, open and mail.
#include "platform/report/output/PreviewActions.h"

#include <QDir>
#include <QFile>

#include "platform/office/MailClient.h"
#include "platform/report/engine/PrinterFault.h"
#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/engine/ImageExporter.h"
#include "platform/report/engine/ReportExporter.h"
#include "platform/report/engine/ReportPrinter.h"
#include "platform/report/output/PreviewExportFormat.h"

namespace orlex::report {

namespace {

// Selects the alias that was selected when it was made again when it goes.
class SelectedAliasKeeper {
public:
    explicit SelectedAliasKeeper(db::DataSession& session) : session_(session), alias_(session.selectedAlias()) {}
    ~SelectedAliasKeeper() {
        if (!alias_.empty()) session_.select(alias_);
    }
private:
    db::DataSession& session_;
    std::string alias_;
};

}  // namespace

QString PreviewActions::absolute(const QString& file) const {
    if (QDir::isAbsolutePath(file) || !services_.state) return file;
    return QDir(services_.state->workFolder()).filePath(file);
}

ReportResult PreviewActions::print() {
    SelectedAliasKeeper keeper(job_.session());
    if (!services_.ranges || !services_.printer) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("未設定印表機"));
    const QString answer = services_.ranges->pick(english() ? QStringLiteral("Print Pages Select window") : QStringLiteral("列印頁數選擇視窗"));
    if (answer == PageRangePicker::kNoPrint) return ReportResult::success();
    const PageRange range = answer.isEmpty() || answer == PageRangePicker::kAll ? PageRange::all() : PageRange::fromText(answer);
    ReportResult result = job_.load();
    std::unique_ptr<PrintDevice> device;
    if (result) device = services_.printer->openDevice(job_.layout().printerSettings);
    if (result && !device) result = printerFault(services_.printer->printerName());
    if (result) {
        ReportPrinter printer(*device, range);
        result = job_.stream(printer);
    }
    if (!result) msgbox(u'W' + result.message);
    return result;
}

ReportResult PreviewActions::exportAs(const QString& code) {
    SelectedAliasKeeper keeper(job_.session());
    const PreviewExportFormat* format = PreviewExportFormat::byCode(code);
    if (!format) return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("不支援的轉檔格式 %1").arg(code));
    if (!services_.options) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("無轉檔處理視窗"));
    ExportRequest request;
    request.cTarget = format->code;
    services_.options->edit(request, english() ? format->englishHint : format->hint);
    if (request.cOutputFile.isEmpty()) return ReportResult::success();

    ExportOptions options;
    options.outputFile = absolute(request.cOutputFile);
    options.codePage = format->codePage;
    ReportDocument document;
    ReportResult result;
    if (format->format == ExportFormat::Jpeg) {
        result = job_.run(document);
        if (result) result = ReportExporter::exportDocument(document, format->format, options);
        if (result)
            msgbox(QStringLiteral("S轉檔完成,共轉%1張,主檔名為:%2")
                       .arg(document.totalPages(), 5)
                       .arg(ImageExporter::baseName(request.cOutputFile) + QStringLiteral("1.JPG....")));
    } else {
        if (!request.cPagescope.trimmed().isEmpty()) {
            if (format->showsRangeFirst) msgbox(u'D' + request.cPagescope);
            options.pages = PageRange::fromText(request.cPagescope);
        }
        // A PDF is written as the pages are laid out; the other formats need them all.
        if (const std::unique_ptr<PageSink> writer = ReportExporter::pageWriter(format->format, options, result)) {
            result = job_.stream(*writer);
        } else if (result) {
            result = job_.run(document);
            if (result) result = ReportExporter::exportDocument(document, format->format, options);
        }
        // The name typed may be relative: say where the file went.
        if (result)
            msgbox((english() ? QStringLiteral("SFilename:") : QStringLiteral("S檔案名稱:")) + QDir::toNativeSeparators(options.outputFile) +
                   (english() ? QStringLiteral("  Conversion to complete") : QStringLiteral("  轉檔完成")));
    }
    if (!result) msgbox(u'W' + result.message);
    return result;
}

std::optional<ReportDocument> PreviewActions::openDocument() {
    if (!services_.files) return std::nullopt;
    const QString path = services_.files->openFile(
        QStringLiteral("Select a report to open"),
        QStringLiteral("%1 (*%2);;XML File (*.xml)").arg(DocumentArchive::shortCode, DocumentArchive::extension));
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    ReportDocument document;
    const ReportResult read = path.contains(QStringLiteral("xml"), Qt::CaseInsensitive) ? DocumentArchive::fromXml(bytes, document)
                                                                                          : DocumentArchive::fromBinary(bytes, document);
    if (!read) return std::nullopt;
    return document;
}

void PreviewActions::mail() {
    SelectedAliasKeeper keeper(job_.session());
    const QString folder = QDir::currentPath();
    const host::HostResult sent = services_.launcher ? office::kvmail(*services_.launcher, {}, {}, {}, {})
                                                     : host::HostResult::failure(host::HostCode::Absent, office::kMailClientIncomplete);
    if (!sent)
        msgbox(english() ? QStringLiteral("W The e-mail service is not install the full Please contact hardware information staff")
                         : QStringLiteral("W電子郵件服務程式未安裝完整,請洽硬體資訊人員"));
    QDir::setCurrent(folder);
}

}  // namespace orlex::report
