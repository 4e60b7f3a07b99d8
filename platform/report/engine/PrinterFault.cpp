/*
 * Builds one IoError result from the trimmed printer name, so a name made only of spaces gets the
 * no-printer message as well.
 */
#include "platform/report/engine/PrinterFault.h"

namespace orlex::report {

ReportResult printerFault(const QString& printerName) {
    const QString name = printerName.trimmed();
    if (name.isEmpty())
        return ReportResult::failure(ReportCode::IoError,
                                     QStringLiteral("印表機無法列印: 本機未安裝印表機,請以「報表轉檔」輸出 PDF 或試算表檔案"));
    return ReportResult::failure(ReportCode::IoError, QStringLiteral("印表機無法列印: %1").arg(name));
}

}  // namespace orlex::report
