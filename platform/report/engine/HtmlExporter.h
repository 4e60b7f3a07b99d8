// HTML export: a UTF-8 page with one table per report page, the cells of PageGrid.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class HtmlExporter {
public:
    static QString render(const ReportDocument& document, const std::vector<int>& pageIndexes);
    static ReportResult write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path);
};

}  // namespace orlex::report
