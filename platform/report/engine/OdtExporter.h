// Word-processor export (.odt through QTextDocumentWriter): one table per page with the
// cells of PageGrid, a page break between pages.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class OdtExporter {
public:
    static ReportResult write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path);
};

}  // namespace orlex::report
