// Everything report output needs in the desktop program, made once: the current
// printer and its dialogs, the page pickers, both previews and the export-script runner. A print form's run method then only calls
// output(session).xReport2(kind, layout, first, last, exportScript, variables).
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/report/output/PageRangePicker.h"
#include "platform/report/output/PrinterDialogService.h"
#include "platform/report/output/ReportEnvironment.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/report/scripting/ScriptExportRunner.h"

class QWidget;

namespace orlex::host { class ProgramLauncher; }
namespace orlex::script { class ScriptHost; class ScriptExpressionEvaluator; }
namespace orlex::ui { class FileDialogService; }

namespace orlex::report {

class DesktopReportPreviewer;
class DialogExportOptionsPicker;
class DialogPageNumberPicker;
class DialogPageRangePicker;
class QtCurrentPrinter;
class QtPrinterDialogService;

// The program's services the bundle is built over; none is owned, each must outlive it.
struct DesktopReportServices {
    ReportMessages* messages = nullptr;
    TempFolder* tempFiles = nullptr;
    SpreadsheetOpener* spreadsheet = nullptr;   // null: exports open no spreadsheet
    // Export scripts and layout expressions; null: the built-in evaluator and no scripts.
    script::ScriptHost* scripts = nullptr;
    ui::FileDialogService* files = nullptr;     // the preview's open button
    host::ProgramLauncher* launcher = nullptr;  // the preview's mail button
    QWidget* parent = nullptr;                  // the main window, parent of every dialog
    QString workstation;                        // picks the workstation's printer settings
    std::function<ReportResult()> spreadsheetList;
    ExportFileChooser* exportFiles = nullptr;   // where raw exports are written
    ScriptExportRunner::SheetFactory exportSheets;  // the workbooks export scripts write
};

class DesktopReportEnvironment {
public:
    DesktopReportEnvironment(ReportSettings& state, DesktopReportServices services);
    ~DesktopReportEnvironment();
    DesktopReportEnvironment(const DesktopReportEnvironment&) = delete;
    DesktopReportEnvironment& operator=(const DesktopReportEnvironment&) = delete;

    // The session's current printer; the print setter and the dialogs share it.
    QtCurrentPrinter& printer() { return *printer_; }
    PrinterDialogService& printerDialogs();
    PageRangePicker& pageRanges();
    // Layouts in <work>/rpt, pictures in <work>/jpg and rpt.
    const ReportEnvironment& environment() const { return environment_; }

    // The output calls over `session`, whose selected cursor holds the report's rows;
    // export scripts run over that session too.
    ReportOutput output(db::DataSession& session);

private:
    ReportSettings& state_;
    DesktopReportServices services_;
    std::unique_ptr<QtCurrentPrinter> printer_;
    std::unique_ptr<QtPrinterDialogService> dialogs_;
    std::unique_ptr<DialogPageRangePicker> ranges_;
    std::unique_ptr<DialogExportOptionsPicker> options_;
    std::unique_ptr<DialogPageNumberPicker> pageNumbers_;
    std::unique_ptr<DesktopReportPreviewer> previewer_;
    std::unique_ptr<script::ScriptExpressionEvaluator> evaluator_;
    std::unique_ptr<ScriptExportRunner> runner_;
    ReportEnvironment environment_;
};

std::unique_ptr<DesktopReportEnvironment> makeDesktopReportEnvironment(ReportSettings& state, DesktopReportServices services);

}  // namespace orlex::report
