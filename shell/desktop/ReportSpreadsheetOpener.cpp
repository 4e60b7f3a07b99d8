// Opening with grid lines, as the forms' file fields show their files.
#include "shell/desktop/ReportSpreadsheetOpener.h"

#include "core/common/Messages.h"
#include "platform/report/output/SpreadsheetOpener.h"

namespace orlex::shell {

void ReportSpreadsheetOpener::open(const QString& path) {
    const report::ReportResult opened = opener_.open(path, true);
    if (!opened.ok()) messages_.msgbox(QStringLiteral("W檔案無法開啟(%1):").arg(path) + opened.message);
}

}  // namespace orlex::shell
