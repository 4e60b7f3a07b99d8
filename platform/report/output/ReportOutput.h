// Where every print form's output ends: xReport2 counts the pages when asked, then sends
// the selected cursor through a layout to the current printer, the report writer's
// preview or the converter's preview window, or runs the form's export script (with
// the raw CSV export and the template copy when the script is missing). xReport is the
// older entry with its plain-text conversion, bz_rpt2pdf writes a layout into a PDF.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/db/DataSession.h"
#include "platform/report/engine/PageRange.h"
#include "platform/report/engine/PageSink.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/report/output/CurrentPrinter.h"
#include "platform/report/output/ExportFileChooser.h"
#include "platform/report/output/ExportScriptRunner.h"
#include "platform/report/output/PageNumberPicker.h"
#include "platform/report/output/ReportJob.h"
#include "platform/report/output/ReportEnvironment.h"
#include "platform/report/output/ReportMessages.h"
#include "platform/report/output/ReportPreviewer.h"
#include "platform/report/output/ReportSettings.h"
#include "platform/report/output/SpreadsheetOpener.h"
#include "platform/report/output/TempFolder.h"

namespace orlex::report {

// The collaborators of the output calls; none is owned. A null one is a facility the
// program does not offer, and the call that needs it fails with a message.
struct ReportOutputServices {
    ReportSettings* state = nullptr;
    ReportMessages* messages = nullptr;
    TempFolder* tempFiles = nullptr;
    CurrentPrinter* printer = nullptr;
    ReportPreviewer* previewer = nullptr;
    ExportScriptRunner* scripts = nullptr;
    SpreadsheetOpener* spreadsheet = nullptr;
    PageNumberPicker* pageNumbers = nullptr;
    // The spreadsheet list engine over the selected cursor (conversion kind 1 of xReport).
    std::function<ReportResult()> spreadsheetList;
    // Where the raw export of kind 6 is written.
    ExportFileChooser* exportFiles = nullptr;
};

class ReportOutput {
public:
    enum class PageCount { None, Silent, TemporaryFile };

    static inline const QString kPageTotal = QStringLiteral("nTotpage");
    static inline const QString kPdfPrinter = QStringLiteral("PDF");

    ReportOutput(db::DataSession& session, ReportEnvironment environment, ReportOutputServices services);

    // The pre-run that mark 112 and the caller's nTotpage ask for.
    static PageCount pageCountFor(const QString& mark112, int nTotpage);

    // `variables` are the caller's (criteria, nTotpage); after kinds 1 to 3 nTotpage
    // holds the count. Kind 1 prints pages first..last when both are non-zero.
    ReportResult xReport2(int kind, const QString& layout, int first, int last, const QString& exportScript,
                          ReportVariables& variables);
    // Kind 1 printer (a page range first when mark 78 is "1"), 2 preview, 3 conversion:
    // 1 the spreadsheet list, 2 nothing, 3 a plain-text file; 0 takes mark 58.
    ReportResult xReport(int kind, const QString& layout, int conversionKind, ReportVariables& variables);
    // Writes the layout over the selected cursor into `outputFile` as PDF, then makes the
    // system's default printer current. The printer name is accepted for any PDF
    // printer ("BZ" or blank: the program's own); passwords are never set.
    ReportResult bz_rpt2pdf(const QString& printer, const QString& layout, const QString& outputFile,
                            ReportVariables& variables);
    // The first and last page typed in the page-number window, a reversed pair swapped
    // with a message; the page count shown is nTotpage, 100 when it is no number.
    std::pair<int, int> getpageno(const ReportVariables& variables);

private:
    // Makes the pre-run that `count` asks for and leaves the count in nTotpage. When the
    // layout does not read nTotpage and `output` is given, the pre-run's pages go to
    // `output` as well and `*delivered` is set: the output needs no pass of its own.
    ReportResult countPages(ReportJob& job, PageCount count, PageSink* output = nullptr, bool* delivered = nullptr);
    ReportResult exportScript(const QString& exportScript, ReportVariables& variables);
    // The rows as CSV into a file the user chooses, suggested under the print form's name.
    ReportResult rawExport(const QString& formName);
    ReportResult copyTemplate(const QString& scriptName);
    // The pages go to the printer as they are laid out, after the pre-run `count` asks for.
    ReportResult print(ReportJob& job, const PageRange& range, PageCount count = PageCount::None);
    QString text(const char* chinese, const char* english) const;
    int msgbox(const QString& text);

    db::DataSession& session_;
    ReportEnvironment environment_;
    ReportOutputServices services_;
};

}  // namespace orlex::report
