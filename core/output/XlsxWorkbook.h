// The workbook of the spreadsheet list: cells, widths and formats are kept in memory
// while the list is built (any order, formats merged), and written as one .xlsx file
// with libxlsxwriter when the list is finished; the file then opens in the desktop's
// spreadsheet program when asked.
#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include "core/output/DesktopOpener.h"
#include "platform/script/SpreadsheetSink.h"
#include "platform/text/DateFunctions.h"

namespace orlex::core {

class XlsxWorkbook final : public script::SpreadsheetSink {
public:
    // `path` is the file to write; `dates` the program's date format for date cells.
    XlsxWorkbook(QString path, DesktopOpener opener, text::DateFormat dates);

    void writeText(int row, int column, const QString& text) override;
    void writeNumber(int row, int column, double number) override;
    void writeDate(int row, int column, const QDate& date) override;
    void setColumnWidth(int column, double width) override;
    // Set parts replace the cell's; unset parts keep what it had; borders add up.
    void setCellFormat(int row, int column, const script::SpreadsheetCellFormat& format) override;
    // Writes the file (grid lines hidden) and opens it when `show`. Returns the error text.
    QString finish(bool show) override;

    // A page break before every `rows` rows when printed; 0 for none.
    void setRowsPerPage(int rows) { rowsPerPage_ = rows; }
    const QString& path() const { return path_; }
    bool finished() const { return finished_; }

private:
    struct Cell {
        QVariant value;  // QString, double or QDate; invalid: formatted only
        script::SpreadsheetCellFormat format;
    };
    Cell& cell(int row, int column);
    QString write() const;

    QString path_;
    DesktopOpener opener_;
    text::DateFormat dates_;
    QMap<QPair<int, int>, Cell> cells_;
    QMap<int, double> widths_;
    int rowsPerPage_ = 0;
    bool finished_ = false;
};

}  // namespace orlex::core
