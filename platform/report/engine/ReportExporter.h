// The converter's exports from one page model: checks the options, picks the pages and
// hands them to the format's writer. An option the format cannot honour is refused.
#pragma once

#include <QString>

#include <memory>

#include "platform/report/engine/ExportFormat.h"
#include "platform/report/engine/ExportOptions.h"
#include "platform/report/engine/PageSink.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class ReportExporter {
public:
    // "output" with the format's extension: output.xlsx, output.odt, output.pdf,
    // output.html, output.txt, output.ord, output.xml, output.JPG.
    static QString defaultFileName(ExportFormat format);
    static ReportResult exportDocument(const ReportDocument& document, ExportFormat format, const ExportOptions& options);
    // For a format that needs no other page than the one it writes (PDF): a writer that
    // takes the pages as a pass lays them out, the options checked as exportDocument
    // checks them. Null for the other formats, which export a whole page model.
    static std::unique_ptr<PageSink> pageWriter(ExportFormat format, const ExportOptions& options, ReportResult& checked);
};

}  // namespace orlex::report
