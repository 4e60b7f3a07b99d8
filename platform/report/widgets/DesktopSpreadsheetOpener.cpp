// Maps the desktop opener's outcome onto the report layer's result.
#include "platform/report/widgets/DesktopSpreadsheetOpener.h"

namespace orlex::report {

ReportResult DesktopSpreadsheetOpener::open(const QString& path, bool) {
    const core::Outcome opened = opener_.open(path);
    if (opened.ok()) return ReportResult::success();
    const ReportCode code = opened.code() == core::Outcome::Code::NotFound ? ReportCode::NotFound : ReportCode::IoError;
    return ReportResult::failure(code, opened.message());
}

}  // namespace orlex::report
