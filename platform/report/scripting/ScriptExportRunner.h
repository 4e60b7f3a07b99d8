// The export-script runner of the program: a print form's prg/ex_<form>.js run by the
// script host over the data session whose selected cursor is the report's rows, with
// the form's variables handed in and what the script assigns written back.
#pragma once

#include <functional>
#include <memory>

#include "platform/report/output/ExportScriptRunner.h"
#include "platform/text/DateFunctions.h"

namespace orlex::db { class DataSession; }
namespace orlex::script { class ScriptHost; class SpreadsheetSink; }

namespace orlex::report {

class ScriptExportRunner final : public ExportScriptRunner {
public:
    // Neither is owned. A non-null session becomes the host's before every run, so the
    // script's `cursor` sees the report cursor selected.
    explicit ScriptExportRunner(script::ScriptHost& host, db::DataSession* session = nullptr)
        : host_(host), session_(session) {}

    void setSession(db::DataSession* session) { session_ = session; }
    // Makes the workbook a script writes through `sheet`, for the export of that name (the
    // print form's name); without one the host's own sink serves.
    using SheetFactory = std::function<std::unique_ptr<script::SpreadsheetSink>(const QString& exportName)>;
    void setSheets(SheetFactory sheets) { sheets_ = std::move(sheets); }
    // The session's date setting, which the script's dtoc() and ctod() follow.
    void setDateFormat(text::DateFormat format) { dateFormat_ = format; }

    QString find(const QString& scriptFile) const override;
    ReportResult run(const QString& path, ReportVariables& variables) override;

private:
    script::ScriptHost& host_;
    db::DataSession* session_;
    text::DateFormat dateFormat_ = text::DateFormat::YearMonthDay;
    SheetFactory sheets_;
};

}  // namespace orlex::report
