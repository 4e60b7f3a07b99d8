// The spreadsheet list engine: writes the rows of the selected cursor as a formatted
// list (company header, title, header lines, captions, one row per cursor row,
// subtotals at each change of the first column, grand total) into a new workbook,
// with up to eight site hooks run as scripts. The caller describes the list in its
// variables (nfieldn, cFldtype1..n, nmidcol, cfunction, nheadline, cHead1..n,
// ncontentline, nlinetype, cSubmark, cEndstatus and the hook names); the engine puts
// its counters (nrow, npgrow, nejectrow, npage, ncounter, nsubcounter, nsubno,
// cexitmark, csavedata) and column arrays (afname, aftype, ... asubsum, atotsum,
// 0-based in scripts) into the same variables, where the hooks read and change them.
// Hooks reach the engine's row writers as `omyexcel.listdata(...)`, `omyexcel.eprint_s()`
// and so on, and the cells directly through `sheet`.
//
// The workbook is a file in the temporary folder, opened in the desktop's spreadsheet
// program when the list is finished.
#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/Outcome.h"
#include "core/common/TempFiles.h"
#include "core/output/ColumnDescriptor.h"
#include "core/output/DesktopOpener.h"
#include "core/output/XlsxWorkbook.h"
#include "platform/db/DataSession.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptVariables.h"

class QJSValue;

namespace orlex::core {

class ListScriptApi;

class ListEngine {
public:
    // Everything must outlive the engine. `variables` are the calling procedure's.
    ListEngine(AppState& state, Messages& messages, db::DataSession& session, script::ScriptHost& scripts,
               host::ProgramLauncher& launcher, TempFiles& temp, script::ScriptVariables& variables);
    ~ListEngine();
    ListEngine(const ListEngine&) = delete;
    ListEngine& operator=(const ListEngine&) = delete;

    // The form set whose members the hooks see by name; may be null.
    void setFormSet(QObject* members) { formSet_ = members; }

    // Writes the list from the current row of the selected cursor to its end and opens
    // the workbook. A malformed column descriptor is shown and nothing is started.
    Outcome eprint();
    // Title block, header lines and caption row at nrow.
    void listtitle();
    // One row at nrow from a row description "#item#item#"; see the class comment of
    // the row items in ListEngine.cpp.
    void listdata(int columns, const QString& row, int lineType = 1);
    void eprint_s();  // subtotal row
    void eprint_e();  // total row
    void eprint_l();  // a row with ctmname in its second cell

    // Starts a new workbook (`visible` has no effect: the workbook opens when finished).
    void excelon(const QString& visible);
    // Runs the end hook, writes the workbook and opens it when `visible` is "1", then
    // clears the hook variables and releases the arrays and counters.
    Outcome exceloff(const QString& visible);
    // Opens an existing file in the desktop's spreadsheet program or word processor.
    Outcome excelopen(const QString& file, int gridLines = 0);
    Outcome wordopen(const QString& file);

    // The workbook in progress (null outside excelon ... exceloff) and the last file written.
    XlsxWorkbook* workbook() const { return workbook_.get(); }
    const QString& lastWorkbookPath() const { return lastPath_; }

private:
    bool loadColumns();
    void publishColumns();
    void publishSums();
    bool runHook(const QString& variable);
    void openWorkbook(bool streaming);
    // Whether the list's layout writes every row once and in order (no hook may write).
    bool writesRowsInOrder();
    void reselectList();
    QJSValue evaluate(const QString& expression);
    QVariant evaluateVariant(const QString& expression);
    void writeValue(int row, int column, const QString& valueText, script::SpreadsheetCellFormat& format);
    void writeSummaryRow(bool total);
    void showOnce(const QString& key, const QString& text);

    QString text(const QString& name) const;
    int number(const QString& name) const;
    void setNumber(const QString& name, int value) { variables_.set(name, value); }
    void advanceRow();

    AppState& state_;
    Messages& messages_;
    db::DataSession& session_;
    script::ScriptHost& scripts_;
    TempFiles& temp_;
    DesktopOpener opener_;
    script::ScriptVariables& variables_;
    std::unique_ptr<ListScriptApi> api_;
    QObject* formSet_ = nullptr;
    std::unique_ptr<XlsxWorkbook> workbook_;
    QString lastPath_;
    std::vector<ColumnDescriptor> columns_;
    std::vector<text::Decimal> subtotals_, totals_;
    std::string listAlias_;
    QStringList shownErrors_;
    QHash<QString, QString> translated_;
};

}  // namespace orlex::core
