// A spreadsheet sink that keeps every cell, width and format in memory, for tests and
// for callers that want to look at a list before it is written.
#pragma once

#include <QMap>
#include <QPair>
#include <QVariant>

#include "platform/script/SpreadsheetSink.h"

namespace orlex::script {

class RecordingSpreadsheetSink : public SpreadsheetSink {
public:
    using Cell = QPair<int, int>;  // row, column

    void writeText(int row, int column, const QString& text) override { cells_[{row, column}] = text; }
    void writeNumber(int row, int column, double number) override { cells_[{row, column}] = number; }
    void writeDate(int row, int column, const QDate& date) override { cells_[{row, column}] = date; }
    void setColumnWidth(int column, double width) override { widths_[column] = width; }
    void setCellFormat(int row, int column, const SpreadsheetCellFormat& format) override {
        formats_[{row, column}] = format;
    }
    QString finish(bool show) override {
        ++finished_;
        shown_ = show;
        return {};
    }

    // QString for texts, double for numbers, QDate for dates; invalid when never written.
    QVariant cell(int row, int column) const { return cells_.value({row, column}); }
    const QMap<Cell, QVariant>& cells() const { return cells_; }
    SpreadsheetCellFormat format(int row, int column) const { return formats_.value({row, column}); }
    double columnWidth(int column) const { return widths_.value(column, 0.0); }
    int finishCount() const { return finished_; }
    bool shown() const { return shown_; }

private:
    QMap<Cell, QVariant> cells_;
    QMap<Cell, SpreadsheetCellFormat> formats_;
    QMap<int, double> widths_;
    int finished_ = 0;
    bool shown_ = false;
};

}  // namespace orlex::script
