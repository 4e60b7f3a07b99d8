// PDF output: one PDF page per report page at the layout's paper size.
#include "platform/report/engine/PdfExporter.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/report/engine/PagePainter.h"

namespace orlex::report {

ReportResult PdfExporter::write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path) {
    QPdfWriter writer(path);
    constexpr int kResolution = 600;
    writer.setResolution(kResolution);
    writer.setTitle(document.layoutName);
    writer.setCreator(QStringLiteral("orlex"));
    writer.setPageSize(QPageSize(QSizeF(document.pageWidth / 100.0, document.pageHeight / 100.0), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    const double scale = kResolution / 2540.0;
    bool first = true;
    for (int index : pageIndexes) {
        if (!first) writer.newPage();
        first = false;
        PagePainter::paint(painter, document.pages[size_t(index)], scale);
    }
    if (!painter.end()) return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace orlex::report
