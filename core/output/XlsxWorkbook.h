// The workbook of the spreadsheet list, written with libxlsxwriter; the file then opens
// in the desktop's spreadsheet program when asked. Cells may come in any order and
// their formats merge. Kept whole, every cell waits in memory until the list is
// finished. Streaming, the file is written in libxlsxwriter's constant-memory mode: only
// the last rows wait (a cell may still be changed while it is fewer than kStreamLag rows
// behind the newest written), so memory does not grow with the rows; a cell written
// further back is refused and finish() reports it.
#pragma once

#include <functional>
#include <memory>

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
    static constexpr int kStreamLag = 64;

    // `path` is the file to write; `dates` the program's date format for date cells.
    XlsxWorkbook(QString path, DesktopOpener opener, text::DateFormat dates, bool streaming = false);
    ~XlsxWorkbook() override;

    void writeText(int row, int column, const QString& text) override;
    void writeNumber(int row, int column, double number) override;
    void writeDate(int row, int column, const QDate& date) override;
    void setColumnWidth(int column, double width) override;
    // Set parts replace the cell's; unset parts keep what it had; borders add up.
    void setCellFormat(int row, int column, const script::SpreadsheetCellFormat& format) override;
    // Writes the file (grid lines hidden) and opens it when `show`. Returns the error text.
    QString finish(bool show) override;
    // A workbook kept whole may be named only when it is finished: finish() then asks
    // `chooser` for the path, and an empty answer writes nothing (and is no error).
    void choosePathAtFinish(std::function<QString()> chooser) { chooser_ = std::move(chooser); }

    // A page break before every `rows` rows when printed; 0 for none.
    void setRowsPerPage(int rows) { rowsPerPage_ = rows; }
    const QString& path() const { return path_; }
    bool finished() const { return finished_; }

private:
    struct Cell {
        QVariant value;  // QString, double or QDate; invalid: formatted only
        script::SpreadsheetCellFormat format;
    };
    struct Book;
    // The cell to change; nullptr (and the error noted) when streaming wrote its row already.
    Cell* cell(int row, int column);
    QString open();
    // Writes the waiting cells of the rows up to `row` (all of them for INT_MAX).
    void flushThrough(int row);
    QString write();

    QString path_;
    std::function<QString()> chooser_;
    DesktopOpener opener_;
    text::DateFormat dates_;
    bool streaming_ = false;
    std::unique_ptr<Book> book_;
    QString error_;
    int written_ = 0;  // rows up to this one are in the file (streaming)
    int lastRow_ = 0;
    QMap<QPair<int, int>, Cell> cells_;
    QMap<int, double> widths_;
    int rowsPerPage_ = 0;
    bool finished_ = false;
};

}  // namespace orlex::core
