// Both previews run their own modal loop.
#include "platform/report/widgets/DesktopReportPreviewer.h"

#include "platform/report/widgets/ReportPreviewWindow.h"
#include "platform/report/widgets/WriterPreviewDialog.h"

namespace orlex::report {

// Each preview is a local object that blocks in exec(), so the document or job lent by reference
// has to live only until the call returns.
void DesktopReportPreviewer::showWriterPreview(const ReportDocument& document) {
    // Without a settings object the preview is not in English.
    const bool english = services_.state && services_.state->englishTexts();
    WriterPreviewDialog dialog(document, services_.printer, services_.messages, english, parent_);
    dialog.exec();
}

void DesktopReportPreviewer::openConverterPreview(ReportJob& job) {
    ReportPreviewWindow window(PreviewActions(job, services_), parent_);
    window.exec();
}

}  // namespace orlex::report
