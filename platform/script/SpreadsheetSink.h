// Where a script writes a spreadsheet, cell by cell: the first sheet of a new workbook.
// Rows and columns count from 1. Numbers are written as numbers, texts as texts.
// The workbook implementation comes with the list engine; tests record the calls.
#pragma once

#include <QDate>
#include <QString>

#include "platform/script/SpreadsheetCellFormat.h"

namespace orlex::script {

class SpreadsheetSink {
public:
    virtual ~SpreadsheetSink() = default;
    virtual void writeText(int row, int column, const QString& text) = 0;
    virtual void writeNumber(int row, int column, double number) = 0;
    virtual void writeDate(int row, int column, const QDate& date) = 0;
    virtual void setColumnWidth(int column, double width) = 0;
    virtual void setCellFormat(int row, int column, const SpreadsheetCellFormat& format) = 0;
    // The workbook is complete: show it to the user (`show`) or keep it hidden.
    // Returns an error text, empty on success.
    virtual QString finish(bool show) = 0;
};

}  // namespace orlex::script
