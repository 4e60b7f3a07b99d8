// Spreadsheet cell writes of scripts.
#include "platform/script/ScriptSheetApi.h"

#include "platform/script/ScriptValueConverter.h"
#include "platform/script/SpreadsheetSink.h"

namespace orlex::script {

// Passes a script's cell writes on to a borrowed spreadsheet sink, which may be null and can be
// exchanged between calls. The cell, width and format calls first go through sinkAt, which checks
// the sink and the position; finish checks the sink itself. Errors are raised as script exceptions
// through the engine, which do not unwind the C++ code, so a method must return by itself after
// raising one.
ScriptSheetApi::ScriptSheetApi(QJSEngine& engine, SpreadsheetSink* sink) : engine_(engine), sink_(sink) {}

// Returns null exactly when an exception has been raised, so callers need only test the pointer
// and must not raise a second error.
SpreadsheetSink* ScriptSheetApi::sinkAt(int row, int column) {
    if (!sink_) {
        engine_.throwError(QStringLiteral("no spreadsheet is open"));
        return nullptr;
    }
    if (row < 1 || column < 1) {
        engine_.throwError(QJSValue::RangeError, QStringLiteral("no cell at row %1, column %2").arg(row).arg(column));
        return nullptr;
    }
    return sink_;
}

void ScriptSheetApi::cell(int row, int column, const QJSValue& value) {
    SpreadsheetSink* sink = sinkAt(row, column);
    // The position is checked before the value, so a null written to row 0 still raises the range
    // error.
    if (!sink || value.isNull() || value.isUndefined()) return;
    if (value.isNumber()) sink->writeNumber(row, column, value.toNumber());
    else if (value.isDate()) {
        const auto date = ScriptValueConverter::toDate(value);
        if (date && !date->isEmpty()) sink->writeDate(row, column, QDate(date->year(), date->month(), date->day()));
    } else sink->writeText(row, column, value.toString());
}

void ScriptSheetApi::text(int row, int column, const QString& value) {
    if (SpreadsheetSink* sink = sinkAt(row, column)) sink->writeText(row, column, value);
}

void ScriptSheetApi::number(int row, int column, double value) {
    if (SpreadsheetSink* sink = sinkAt(row, column)) sink->writeNumber(row, column, value);
}

void ScriptSheetApi::width(int column, double width) {
    // A width has no row, so row 1 is passed to satisfy the check and only the column can fail.
    if (SpreadsheetSink* sink = sinkAt(1, column)) sink->setColumnWidth(column, width);
}

void ScriptSheetApi::format(int row, int column, const QJSValue& format) {
    SpreadsheetSink* sink = sinkAt(row, column);
    if (!sink) return;
    SpreadsheetCellFormat f;
    // An absent option leaves the field at the default of SpreadsheetCellFormat. The four flags
    // set from wrap down to text differ: absent means false, whatever that default is.
    auto has = [&](const char* key) { return format.hasProperty(QString::fromLatin1(key)); };
    auto get = [&](const char* key) { return format.property(QString::fromLatin1(key)); };
    if (has("font")) f.fontName = get("font").toString();
    if (has("size")) f.fontSize = get("size").toNumber();
    if (has("bold")) f.bold = get("bold").toBool();
    if (has("italic")) f.italic = get("italic").toBool();
    if (has("align")) {
        const QString a = get("align").toString().toLower();
        if (a == QStringLiteral("left")) f.align = SpreadsheetCellFormat::Align::Left;
        else if (a == QStringLiteral("right")) f.align = SpreadsheetCellFormat::Align::Right;
        else if (a == QStringLiteral("centre") || a == QStringLiteral("center")) f.align = SpreadsheetCellFormat::Align::Centre;
    }
    f.wrap = has("wrap") && get("wrap").toBool();
    f.alignTop = has("top") && get("top").toBool();
    f.mediumTopBottom = has("medium") && get("medium").toBool();
    f.textFormat = has("text") && get("text").toBool();
    if (has("borders")) {
        const QJSValue b = get("borders");
        // A number can combine sides, for example 5 for left (1) and bottom (4), and bits outside
        // All are dropped. A word names one side or all of them; an unknown word, the text "5"
        // included, leaves the default.
        if (b.isNumber()) f.borders = b.toInt() & SpreadsheetCellFormat::All;
        else {
            const QString s = b.toString().toLower();
            if (s == QStringLiteral("all") || s == QStringLiteral("box")) f.borders = SpreadsheetCellFormat::All;
            else if (s == QStringLiteral("left")) f.borders = SpreadsheetCellFormat::Left;
            else if (s == QStringLiteral("right")) f.borders = SpreadsheetCellFormat::Right;
            else if (s == QStringLiteral("top")) f.borders = SpreadsheetCellFormat::Top;
            else if (s == QStringLiteral("bottom")) f.borders = SpreadsheetCellFormat::Bottom;
        }
    }
    sink->setCellFormat(row, column, f);
}

void ScriptSheetApi::finish(bool show) {
    if (!sink_) {
        engine_.throwError(QStringLiteral("no spreadsheet is open"));
        return;
    }
    // The sink reports failure as a text, and an empty text means success.
    const QString error = sink_->finish(show);
    if (!error.isEmpty()) engine_.throwError(error);
}

}  // namespace orlex::script
