// Opens a file in the desktop's default program for its kind (the spreadsheet program
// for a CSV or workbook file), which stays open for the user.
#pragma once

#include "platform/report/output/SpreadsheetOpener.h"

namespace orlex::report {

class DesktopSpreadsheetOpener final : public SpreadsheetOpener {
public:
    // Grid lines are the spreadsheet program's own setting for a CSV file; the flag is
    // accepted and has no effect here.
    ReportResult open(const QString& path, bool showGridLines) override;
};

}  // namespace orlex::report
