// The table of the preview's export formats.
#include "platform/report/output/PreviewExportFormat.h"

#include <QFileInfo>

#include <vector>

#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/engine/ReportExporter.h"

namespace orlex::report {

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

const std::vector<PreviewExportFormat>& formats() {
    static const QString warning = u8("轉檔會因資料或系統電腦環境不同如記憶體大小或報表排版方式,產生一些不正確性,可以減少頁數或資料量減少發生,或以資料匯出方式進行");
    static const QString englishWarning = u8(" Conversion information or system computer environment, such as the size of the memory or statements typesetting, some inaccuracies, you can reduce the number of pages or the amount of data to reduce the occurrence or export data");
    static const std::vector<PreviewExportFormat> table = {
        {u8("XLS"), ExportFormat::Spreadsheet, 1, u8("big5"), true, u8("Excel") + warning, u8("Excel") + englishWarning},
        {u8("DOC"), ExportFormat::WordProcessor, 4, u8("big5"), true, u8("WORD") + warning, u8("WORD") + englishWarning},
        {u8("PDF"), ExportFormat::Pdf, 3, u8("big5"), true, u8("本功能為簡易版,PDF僅支援英文字及英文版文件,可選購寇梵PDF轉檔套件"),
         u8("This function is a simplified version of PDF supports only English words and English versions of files, optional  PDF file conversion kit")},
        {u8("HTML"), ExportFormat::Html, 2, {}, false, u8("HTML") + warning, u8("HTML") + englishWarning},
        {u8("TXT"), ExportFormat::Text, 7, {}, true, u8("轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊"),
         u8("Turn text file header description field order, and content information of non-aligned bit, data content")},
        {DocumentArchive::shortCode, ExportFormat::Document, 5, {}, true,
         DocumentArchive::shortCode + u8("為行動報表檔,可使用寇梵報表預覽工具打開或列印,大幅提高報表可攜及保密性"),
         DocumentArchive::shortCode + u8(" Action report file to open or print the report preview tool , a substantial increase in the statements of portability and confidentiality")},
        {u8("JPG"), ExportFormat::Jpeg, 9, {}, false,
         u8("本功能為簡易版,JPG轉檔因電腦環境有雜訊干擾或記憶體不足,會造成轉檔雜訊,可利用小畫家等圖形編輯軟體去除,或選購寇梵圖檔轉檔套件"),
         u8("This function is a simple version, JPG file conversion computer environment noise interference or lack of memory, will cause the transcoding noise, can be used to the Paint graphics editing software to remove, or buy drawing file conversion kit")},
    };
    return table;
}

}  // namespace

const PreviewExportFormat* PreviewExportFormat::byCode(const QString& code) {
    for (const PreviewExportFormat& format : formats())
        if (format.code.compare(code.trimmed(), Qt::CaseInsensitive) == 0) return &format;
    return nullptr;
}

QStringList PreviewExportFormat::listCodes() {
    return {u8("XLS"), u8("HTML"), u8("PDF"), u8("DOC"), DocumentArchive::shortCode, u8("XML"), u8("TXT"), u8("TIF"), u8("JPG")};
}

QString PreviewExportFormat::proposedFileName(const QString& current, const QString& code) {
    const QString stem = QFileInfo(current).completeBaseName().isEmpty() ? QFileInfo(current).fileName()
                                                                          : QFileInfo(current).completeBaseName();
    const PreviewExportFormat* format = byCode(code);
    const QString extension = format ? QFileInfo(ReportExporter::defaultFileName(format->format)).suffix() : code;
    return stem + u'.' + extension;
}

}  // namespace orlex::report
