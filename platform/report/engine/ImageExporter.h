// One JPEG picture per page. The files are the base name, the page's position (1, 2,
// ...) and ".JPG"; the base name is the output name with every ".JPG" removed, so
// "rep.JPG" gives rep1.JPG, rep2.JPG ... and "rep.jpg" gives rep.jpg1.JPG.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class ImageExporter {
public:
    static constexpr int kDotsPerInch = 150;

    static QString baseName(const QString& outputFile);
    static QString pageFileName(const QString& outputFile, int position);
    // Writes every page; `written` receives the file names in page order.
    static ReportResult write(const ReportDocument& document, const QString& outputFile, int quality, QStringList* written = nullptr);
    // The page drawn on a white picture at `dotsPerInch`.
    static QImage render(const ReportDocument& document, int index, int dotsPerInch = kDotsPerInch);
};

}  // namespace orlex::report
