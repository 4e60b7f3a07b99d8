// Report variables cross into the script as plain values and come back only when the
// script changed them, so an untouched variable keeps its exact type and value.
#include "platform/report/scripting/ScriptExportRunner.h"

#include <QDate>
#include <QFileInfo>
#include <QVariant>

#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptValueConverter.h"
#include "platform/script/ScriptVariables.h"
#include "platform/script/SpreadsheetSink.h"

namespace orlex::report {

namespace {

// Runs an export script with a report's variables and carries its changes back. run copies the
// variables into script values, lends the host a date format and perhaps a spreadsheet for the
// duration of the script, restores both, and then writes back what differs from the copy taken
// beforehand. This conversion loses detail, as numbers become doubles and an empty value becomes
// an empty text, which is why unchanged values must not be written back.
QVariant toVariant(const ReportValue& value) {
    switch (value.type()) {
    case ValueType::Text: return QString::fromStdString(value.asText());
    case ValueType::Number: return value.asNumber().toDouble();
    case ValueType::Logical: return value.asLogical();
    case ValueType::Date: {
        const text::Date date = value.asDate();
        return date.isEmpty() ? QDate() : QDate(date.year(), date.month(), date.day());
    }
    case ValueType::Empty: break;
    }
    return QString();
}

// Nullopt for values a report cannot hold (lists, objects).
std::optional<ReportValue> toReportValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString: return ReportValue::text(value.toString().toStdString());
    case QMetaType::Bool: return ReportValue::logical(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    // Whole numbers pass through double as well, so integers beyond 2 to the power of 53 may lose
    // their last digits.
    case QMetaType::Double: return ReportValue::number(script::ScriptValueConverter::toDecimal(value.toDouble()));
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        // An invalid date is the script's form of an empty one, matching toVariant, so clearing a
        // date in the script clears it in the report.
        if (!date.isValid()) return ReportValue::date(text::Date());
        const auto made = text::Date::make(date.year(), date.month(), date.day());
        return made ? std::optional(ReportValue::date(*made)) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

}  // namespace

QString ScriptExportRunner::find(const QString& scriptFile) const { return host_.locator().find(scriptFile); }

ReportResult ScriptExportRunner::run(const QString& path, ReportVariables& variables) {
    script::ScriptVariables scriptVariables;
    const QStringList names = variables.names();
    for (const QString& name : names) scriptVariables.set(name, toVariant(*variables.get(name.toStdString())));
    // The copy has to be made after the variables are filled in and before the script runs, since
    // the loop after the run compares against it.
    const script::ScriptVariables before = scriptVariables;

    if (session_) host_.setSession(session_);
    const text::DateFormat hostDates = host_.dateFormat();
    host_.setDateFormat(dateFormat_);
    QString exportName = QFileInfo(path).completeBaseName();
    // Only the last extension and a leading ex_ are removed: ex_sales.js gives the sheet name
    // sales.
    if (exportName.startsWith(QStringLiteral("ex_"), Qt::CaseInsensitive)) exportName = exportName.mid(3);
    const std::unique_ptr<script::SpreadsheetSink> sheet = sheets_ ? sheets_(exportName) : nullptr;
    script::SpreadsheetSink* hostSheet = host_.spreadsheet();
    // Without a sheet of its own the run uses the spreadsheet the host already has.
    if (sheet) host_.setSpreadsheet(sheet.get());
    script::ScriptContext context;
    context.variables = &scriptVariables;
    const script::ScriptResult result = host_.runFile(path, context);
    // The host must stop pointing to the sheet before this method returns, because the sheet is
    // destroyed then.
    host_.setSpreadsheet(hostSheet);
    host_.setDateFormat(hostDates);

    // Changes are taken over even when the script failed, as the result is examined only
    // afterwards. Variables the script added are copied too, while a value that cannot be
    // converted, such as a list, leaves the report's variable as it was.
    for (const QString& name : scriptVariables.names()) {
        const QVariant value = scriptVariables.value(name);
        if (before.contains(name) && before.value(name) == value) continue;
        if (const auto reportValue = toReportValue(value)) variables.set(name.toStdString(), *reportValue);
    }
    if (result) return ReportResult::success();
    // Only a missing script keeps its own code; every other script failure is reported as an
    // invalid expression, with the details in the description.
    return ReportResult::failure(result.code == script::ScriptCode::NotFound ? ReportCode::NotFound
                                                                              : ReportCode::InvalidExpression,
                                 result.describe());
}

}  // namespace orlex::report
