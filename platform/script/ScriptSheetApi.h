// The spreadsheet writer of scripts (`sheet`): cells by row and column from 1, numbers
// as numbers, texts as texts, dates as dates, widths and formats; over the host's
// spreadsheet sink.
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QObject>

namespace orlex::script {

class SpreadsheetSink;

class ScriptSheetApi : public QObject {
    Q_OBJECT
public:
    explicit ScriptSheetApi(QJSEngine& engine, SpreadsheetSink* sink = nullptr);
    void setSink(SpreadsheetSink* sink) { sink_ = sink; }

    // By the value's kind: a number, a Date, null/undefined (nothing), else its text.
    Q_INVOKABLE void cell(int row, int column, const QJSValue& value);
    Q_INVOKABLE void text(int row, int column, const QString& value);
    Q_INVOKABLE void number(int row, int column, double value);
    Q_INVOKABLE void width(int column, double width);
    // { font: "新細明體", size: 11, bold: true, italic: false, align: "left"|"centre"|"right",
    //   wrap: true, top: true, borders: "all"|"box"|"left"|"right"|"top"|"bottom" (a number
    //   also: 1 left, 2 top, 4 bottom, 8 right), medium: true, text: true }
    Q_INVOKABLE void format(int row, int column, const QJSValue& format);
    Q_INVOKABLE void finish(bool show = true);

private:
    SpreadsheetSink* sinkAt(int row, int column);
    QJSEngine& engine_;
    SpreadsheetSink* sink_;
};

}  // namespace orlex::script
