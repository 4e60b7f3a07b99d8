// The report layer's spreadsheet opener over the program's one desktop opener: the
// file opens in the desktop's default program for its kind and stays open for the user.
#pragma once

#include "core/output/DesktopOpener.h"
#include "platform/report/output/SpreadsheetOpener.h"

namespace orlex::report {

class DesktopSpreadsheetOpener final : public SpreadsheetOpener {
public:
    // `launcher` must outlive this.
    explicit DesktopSpreadsheetOpener(host::ProgramLauncher& launcher) : opener_(launcher) {}

    // Grid lines are the spreadsheet program's own setting for a CSV file; the flag is
    // accepted and has no effect here.
    ReportResult open(const QString& path, bool showGridLines) override;

private:
    core::DesktopOpener opener_;
};

}  // namespace orlex::report
