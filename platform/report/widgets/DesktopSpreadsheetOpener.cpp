// The file goes to the desktop as a file URL, so no name can be read as an option.
#include "platform/report/widgets/DesktopSpreadsheetOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace orlex::report {

ReportResult DesktopSpreadsheetOpener::open(const QString& path, bool) {
    const QFileInfo file(QString(path).replace(u'\\', u'/').trimmed());
    if (!file.isFile()) return ReportResult::failure(ReportCode::NotFound, QStringLiteral("找不到檔案(%1)").arg(path.trimmed()));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())))
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法開啟檔案(%1)").arg(file.absoluteFilePath()));
    return ReportResult::success();
}

}  // namespace orlex::report
