// Writes pages of the page model into a PDF file with QPdfWriter; the fonts used,
// Chinese ones included, are embedded.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class PdfExporter {
public:
    static ReportResult write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path);
};

}  // namespace orlex::report
