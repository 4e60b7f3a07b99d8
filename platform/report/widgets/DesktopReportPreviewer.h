// The preview windows of the desktop program: the writer's preview of a laid-out
// document and the converter's preview window over a job, each shown modally over the
// main window; the calls return when the window closes.
#pragma once

#include "platform/report/output/PreviewActions.h"
#include "platform/report/output/ReportPreviewer.h"

class QWidget;

namespace orlex::report {

class DesktopReportPreviewer final : public ReportPreviewer {
public:
    // The services (not owned) serve both windows: the printer and messages the writer's
    // preview, all of them the converter's toolbar.
    DesktopReportPreviewer(PreviewServices services, QWidget* parent = nullptr) : services_(services), parent_(parent) {}

    void showWriterPreview(const ReportDocument& document) override;
    void openConverterPreview(ReportJob& job) override;

private:
    PreviewServices services_;
    QWidget* parent_;
};

}  // namespace orlex::report
