// Opens a file in the workstation's spreadsheet program, which stays open for the user.
#pragma once

#include <QString>

#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class SpreadsheetOpener {
public:
    virtual ~SpreadsheetOpener() = default;
    // `showGridLines` as the spreadsheet output's mode 1 asks.
    virtual ReportResult open(const QString& path, bool showGridLines) = 0;
};

}  // namespace orlex::report
