// Maps the desktop opener's outcome onto the report layer's result.
#include "core/output/DesktopSpreadsheetOpener.h"

namespace orlex::core {

report::ReportResult DesktopSpreadsheetOpener::open(const QString& path, bool) {
    const Outcome opened = opener_.open(path);
    if (opened.ok()) return report::ReportResult::success();
    const report::ReportCode code =
        opened.code() == Outcome::Code::NotFound ? report::ReportCode::NotFound : report::ReportCode::IoError;
    return report::ReportResult::failure(code, opened.message());
}

}  // namespace orlex::core
