// PDF output of a laid-out page model through the page writer.
#include "platform/report/engine/PdfExporter.h"

#include "platform/report/engine/PdfPageWriter.h"

namespace orlex::report {

ReportResult PdfExporter::write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path) {
    PdfPageWriter writer(path);
    if (ReportResult started = writer.start(document); !started) return started;
    ReportResult outcome;
    for (size_t i = 0; i < pageIndexes.size() && outcome; ++i)
        outcome = writer.write(document.pages[size_t(pageIndexes[i])], int(i));
    return writer.finish(outcome);
}

}  // namespace orlex::report
