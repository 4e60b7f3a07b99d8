// Page pictures, 24 bits per pixel.
#include "platform/report/engine/ImageExporter.h"

#include <QImage>
#include <QPainter>

#include <cmath>

#include "platform/report/engine/PagePainter.h"

namespace orlex::report {

// Draws report pages through PagePainter and saves them as JPEG files. write() numbers the files
// from 1 and stops at the first that cannot be saved, so the earlier pictures stay on disk and in
// the returned list.
QString ImageExporter::baseName(const QString& outputFile) { return QString(outputFile).remove(QStringLiteral(".JPG")); }

QString ImageExporter::pageFileName(const QString& outputFile, int position) {
    return baseName(outputFile) + QString::number(position) + QStringLiteral(".JPG");
}

QImage ImageExporter::render(const ReportDocument& document, int index, int dotsPerInch) {
    // An inch is 2540 layout units: at 150 dots per inch a page 21000 wide becomes 21000 * 150 /
    // 2540, rounded to 1240 pixels.
    const double scale = dotsPerInch / 2540.0;
    QImage image(int(std::lround(document.pageWidth * scale)), int(std::lround(document.pageHeight * scale)), QImage::Format_RGB888);
    // Qt stores the resolution per metre, so 150 dots per inch become 5906.
    image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PagePainter::paint(painter, document.pages[size_t(index)], scale);
    // Painting has to end before the image is handed out.
    painter.end();
    return image;
}

ReportResult ImageExporter::write(const ReportDocument& document, const QString& outputFile, int quality, QStringList* written) {
    for (int index = 0; index < document.totalPages(); ++index) {
        const QString file = pageFileName(outputFile, index + 1);
        if (!render(document, index).save(file, "JPG", quality))
            return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(file));
        if (written) written->push_back(file);
    }
    return ReportResult::success();
}

}  // namespace orlex::report
