// Spreadsheet export (.xlsx through libxlsxwriter): the pages' items laid into cells
// by PageGrid, one sheet for the whole report; numbers are written as numbers with the
// decimals they were shown with, dates as dates.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class XlsxExporter {
public:
    static ReportResult write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path);
};

}  // namespace orlex::report
