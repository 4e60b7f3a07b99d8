// The report output's spreadsheet opener over the program's one desktop opener: the
// file opens in the desktop's default program for its kind and stays open for the user.
#pragma once

#include "core/output/DesktopOpener.h"
#include "platform/report/output/SpreadsheetOpener.h"

namespace orlex::core {

class DesktopSpreadsheetOpener final : public report::SpreadsheetOpener {
public:
    // `launcher` must outlive this.
    explicit DesktopSpreadsheetOpener(host::ProgramLauncher& launcher) : opener_(launcher) {}

    // Grid lines are the spreadsheet program's own setting for a CSV file; the flag is
    // accepted and has no effect here.
    report::ReportResult open(const QString& path, bool showGridLines) override;

private:
    DesktopOpener opener_;
};

}  // namespace orlex::core
