// Wiring of the desktop report services; texts follow the English-texts setting as it
// stands when the program starts.
#include "platform/report/widgets/DesktopReportEnvironment.h"

#include "platform/report/scripting/ScriptExportRunner.h"
#include "platform/report/widgets/DesktopReportPreviewer.h"
#include "platform/report/widgets/ExportOptionsDialog.h"
#include "platform/report/widgets/PageNumberDialog.h"
#include "platform/report/widgets/PageRangeDialog.h"
#include "platform/report/widgets/QtCurrentPrinter.h"
#include "platform/report/widgets/QtPrinterDialogService.h"
#include "platform/script/ScriptExpressionEvaluator.h"

namespace orlex::report {

// Builds the desktop report services once and lends them out by raw pointer: the previewer gets
// the printer and pickers, the layout environment gets the evaluator, and each output() call hands
// the same objects to a new ReportOutput. Initialization follows the member order in the header,
// so services_ is filled before services_.parent is read, and the previewer, declared after the
// objects it points to, is destroyed before them.
DesktopReportEnvironment::DesktopReportEnvironment(ReportSettings& state, DesktopReportServices services)
    : state_(state), services_(std::move(services)), printer_(std::make_unique<QtCurrentPrinter>()),
      dialogs_(std::make_unique<QtPrinterDialogService>(services_.parent)),
      ranges_(std::make_unique<DialogPageRangePicker>(services_.parent)),
      options_(std::make_unique<DialogExportOptionsPicker>(state.englishTexts(), services_.parent)),
      pageNumbers_(std::make_unique<DialogPageNumberPicker>(state.englishTexts(), services_.parent)) {
    previewer_ = std::make_unique<DesktopReportPreviewer>(
        PreviewServices{&state_, services_.messages, printer_.get(), ranges_.get(), options_.get(), services_.files,
                        services_.launcher},
        services_.parent);
    if (services_.scripts) {
        evaluator_ = std::make_unique<script::ScriptExpressionEvaluator>(*services_.scripts);
        runner_ = std::make_unique<ScriptExportRunner>(*services_.scripts);
        runner_->setSheets(services_.exportSheets);
    }
    environment_.layoutFolders = {state_.workPath(QStringLiteral("rpt"))};
    environment_.pictureFolders = {state_.workPath(QStringLiteral("jpg")), state_.workPath(QStringLiteral("rpt"))};
    environment_.workstation = services_.workstation;
    environment_.evaluator = evaluator_.get();
}

// Defined here because the header only forward-declares several types held by its unique_ptr
// members, and deleting them needs the complete types.
DesktopReportEnvironment::~DesktopReportEnvironment() = default;

PrinterDialogService& DesktopReportEnvironment::printerDialogs() { return *dialogs_; }

PageRangePicker& DesktopReportEnvironment::pageRanges() { return *ranges_; }

ReportOutput DesktopReportEnvironment::output(db::DataSession& session) {
    // The one runner is shared by every ReportOutput made here, so each call points it at the
    // latest session, also for outputs made earlier. The date format is read anew at the same
    // time.
    if (runner_) {
        runner_->setSession(&session);
        runner_->setDateFormat(state_.reportDateFormat());
    }
    // Mostly borrowed pointers into this object and services_, so the returned ReportOutput must
    // not be used once this environment is gone. The scripts pointer is null when no script host
    // was given.
    ReportOutputServices services;
    services.state = &state_;
    services.messages = services_.messages;
    services.tempFiles = services_.tempFiles;
    services.printer = printer_.get();
    services.previewer = previewer_.get();
    services.scripts = runner_.get();
    services.spreadsheet = services_.spreadsheet;
    services.pageNumbers = pageNumbers_.get();
    services.spreadsheetList = services_.spreadsheetList;
    services.exportFiles = services_.exportFiles;
    return ReportOutput(session, environment_, std::move(services));
}

std::unique_ptr<DesktopReportEnvironment> makeDesktopReportEnvironment(ReportSettings& state, DesktopReportServices services) {
    return std::make_unique<DesktopReportEnvironment>(state, std::move(services));
}

}  // namespace orlex::report
