// What the converter preview window's toolbar does: print with a page range, export in
// one of the converter's formats through the options dialog, open a saved document and
// open a new mail message. Print and exports run the job's layout again over its work
// cursor; they never copy the pages on screen.
#pragma once

#include <QString>

#include <optional>

#include "platform/host/ProgramLauncher.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/output/CurrentPrinter.h"
#include "platform/report/output/ExportRequest.h"
#include "platform/report/output/PageRangePicker.h"
#include "platform/report/output/ReportJob.h"
#include "platform/report/output/ReportMessages.h"
#include "platform/report/output/ReportSettings.h"
#include "platform/ui/forms/FileDialogService.h"

namespace orlex::report {

// Not owned; each must outlive the actions.
struct PreviewServices {
    ReportSettings* state = nullptr;
    ReportMessages* messages = nullptr;
    CurrentPrinter* printer = nullptr;
    PageRangePicker* ranges = nullptr;
    ExportOptionsPicker* options = nullptr;
    ui::FileDialogService* files = nullptr;
    host::ProgramLauncher* launcher = nullptr;
};

class PreviewActions {
public:
    PreviewActions(ReportJob& job, PreviewServices services) : job_(job), services_(services) {}

    ReportJob& job() const { return job_; }
    const PreviewServices& services() const { return services_; }
    bool english() const { return services_.state && services_.state->englishTexts(); }

    // The layout over the work cursor, for the window to show.
    ReportResult render(ReportDocument& document) { return job_.run(document); }
    // Asks for the pages, then prints; "NOPRT" prints nothing.
    ReportResult print();
    // `code` as PreviewExportFormat names them. A relative output name is taken in the
    // working folder. A cancelled dialog writes nothing.
    ReportResult exportAs(const QString& code);
    // A saved document chosen in the file dialog; a path holding "xml" in any case is
    // read as the XML form. Nullopt after a cancel or a file that does not open.
    std::optional<ReportDocument> openDocument();
    // A new, empty message in the mail client; a failure is shown.
    void mail();

private:
    int msgbox(const QString& text) { return services_.messages ? services_.messages->msgbox(text) : 0; }
    QString absolute(const QString& file) const;

    ReportJob& job_;
    PreviewServices services_;
};

}  // namespace orlex::report
