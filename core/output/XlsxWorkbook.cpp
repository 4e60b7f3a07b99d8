// libxlsxwriter needs each cell's format when the cell is written, so cells wait until
// they can change no more: to finish() when kept whole, kStreamLag rows when streaming.
// Equal formats share one workbook format.
#include "core/output/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <QDate>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

namespace orlex::core {
namespace {

// Collects cells in a map sorted by row and column and hands them to libxlsxwriter once they are
// final. The methods that write or format a cell reach it through cell(), which when streaming
// first flushes the rows that fell too far behind and refuses those already flushed. finish()
// settles the path; write() then sets the column widths, flushes what still waits, adds page
// breaks and closes the book. The first error stays in error_, and write() returns it before doing
// anything else.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

const char* dateFormatCode(text::DateFormat format) {
    switch (format) {
        case text::DateFormat::MonthDayYear: return "mm/dd/yyyy";
        case text::DateFormat::DayMonthYear: return "dd/mm/yyyy";
        case text::DateFormat::Roc: return "yyyy.mm.dd";
        case text::DateFormat::YearMonthDay: break;
    }
    return "yyyy/mm/dd";
}

lxw_format* makeFormat(lxw_workbook* book, const script::SpreadsheetCellFormat& f, const char* dateCode) {
    lxw_format* format = workbook_add_format(book);
    if (!f.fontName.isEmpty()) format_set_font_name(format, f.fontName.toUtf8().constData());
    if (f.fontSize && *f.fontSize > 0) format_set_font_size(format, *f.fontSize);
    if (f.bold.value_or(false)) format_set_bold(format);
    if (f.italic.value_or(false)) format_set_italic(format);
    switch (f.align) {
        case script::SpreadsheetCellFormat::Align::Left: format_set_align(format, LXW_ALIGN_LEFT); break;
        case script::SpreadsheetCellFormat::Align::Centre: format_set_align(format, LXW_ALIGN_CENTER); break;
        case script::SpreadsheetCellFormat::Align::Right: format_set_align(format, LXW_ALIGN_RIGHT); break;
        case script::SpreadsheetCellFormat::Align::Default: break;
    }
    if (f.wrap) format_set_text_wrap(format);
    if (f.alignTop) format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
    using B = script::SpreadsheetCellFormat;
    if (f.borders & B::Left) format_set_left(format, LXW_BORDER_THIN);
    if (f.borders & B::Right) format_set_right(format, LXW_BORDER_THIN);
    if (f.borders & B::Top) format_set_top(format, LXW_BORDER_THIN);
    if (f.borders & B::Bottom) format_set_bottom(format, LXW_BORDER_THIN);
    // Must follow the thin borders: medium replaces thin at top and bottom, while left and right
    // keep theirs.
    if (f.mediumTopBottom) {
        format_set_top(format, LXW_BORDER_MEDIUM);
        format_set_bottom(format, LXW_BORDER_MEDIUM);
    }
    // A cell has one number format, so the date code wins over the text format; dateCode is null
    // for a cell that holds no date.
    if (dateCode) format_set_num_format(format, dateCode);
    else if (f.textFormat) format_set_num_format(format, "@");
    return format;
}

// Rows and columns count from 1 here. A 0 has to be rejected, because flushThrough() subtracts 1
// and converts to an unsigned type, where it would wrap.
bool inSheet(int row, int column) { return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn; }

}  // namespace

struct XlsxWorkbook::Book {
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    // the workbook formats made so far; a list is short, and its cells mostly repeat the last
    struct Made {
        script::SpreadsheetCellFormat format;
        bool date = false;
        lxw_format* made = nullptr;
    };
    std::vector<Made> formats;
    std::size_t last = 0;
    // Tries the format used last, then searches them all. After a failed search `last` equals the
    // old size, which is the index the new entry gets, so the next equal cell hits at once. `date`
    // is part of the key because a date cell needs its own workbook format, with the date code in
    // it.
    lxw_format* formatOf(const script::SpreadsheetCellFormat& f, bool date, const char* dateCode) {
        if (last < formats.size() && formats[last].date == date && formats[last].format == f) return formats[last].made;
        for (last = 0; last < formats.size(); ++last)
            if (formats[last].date == date && formats[last].format == f) return formats[last].made;
        formats.push_back({f, date, makeFormat(book, f, dateCode)});
        return formats.back().made;
    }
    ~Book() {
        // Closes only a book that write() did not close: write() takes the pointer out first.
        if (book) workbook_close(book);
    }
};

XlsxWorkbook::XlsxWorkbook(QString path, DesktopOpener opener, text::DateFormat dates, bool streaming)
    : path_(std::move(path)), opener_(opener), dates_(dates), streaming_(streaming) {
    // Rows go out long before finish(), so the file must be open from the start; a failure waits
    // in error_ until write() returns it.
    if (streaming_) error_ = open();
}

XlsxWorkbook::~XlsxWorkbook() = default;

QString XlsxWorkbook::open() {
    auto book = std::make_unique<Book>();
    lxw_workbook_options options{};
    options.constant_memory = streaming_ ? LXW_TRUE : LXW_FALSE;
    book->book = workbook_new_opt(path_.toUtf8().constData(), &options);
    if (!book->book) return QStringLiteral("無法建立試算表檔案(%1)").arg(path_);
    book->sheet = workbook_add_worksheet(book->book, nullptr);
    worksheet_gridlines(book->sheet, LXW_HIDE_ALL_GRIDLINES);
    // Handed over only when complete: after a failed open book_ stays null, and flushThrough()
    // does nothing.
    book_ = std::move(book);
    return {};
}

XlsxWorkbook::Cell* XlsxWorkbook::cell(int row, int column) {
    if (streaming_) {
        if (row <= written_) {
            // Only the first error is kept, so a failed open is not hidden by later refused cells.
            if (error_.isEmpty())
                error_ = QStringLiteral("試算表第%1列已寫出，無法再改(此清單需要隨機寫入)").arg(row);
            return nullptr;
        }
        // Writing to row 100 flushes through row 36, which leaves rows 37 to 100 waiting, 64 with
        // the new one.
        if (row - kStreamLag > written_) flushThrough(row - kStreamLag);
    }
    return &cells_[{row, column}];
}

void XlsxWorkbook::writeText(int row, int column, const QString& text) {
    if (!inSheet(row, column)) return;
    if (Cell* c = cell(row, column)) c->value = text;
}

void XlsxWorkbook::writeNumber(int row, int column, double number) {
    if (!inSheet(row, column)) return;
    if (Cell* c = cell(row, column)) c->value = number;
}

void XlsxWorkbook::writeDate(int row, int column, const QDate& date) {
    if (!inSheet(row, column) || !date.isValid()) return;
    if (Cell* c = cell(row, column)) c->value = date;
}

void XlsxWorkbook::setColumnWidth(int column, double width) {
    if (column >= 1 && column <= kMaxColumn) widths_[column] = width;
}

void XlsxWorkbook::setCellFormat(int row, int column, const script::SpreadsheetCellFormat& format) {
    if (!inSheet(row, column)) return;
    Cell* c = cell(row, column);
    if (!c) return;
    script::SpreadsheetCellFormat& f = c->format;
    if (!format.fontName.isEmpty()) f.fontName = format.fontName;
    if (format.fontSize) f.fontSize = format.fontSize;
    // Bold and italic are optional values, so an explicit false replaces an earlier true; the
    // plain flags further down can only be switched on.
    if (format.bold) f.bold = format.bold;
    if (format.italic) f.italic = format.italic;
    if (format.align != script::SpreadsheetCellFormat::Align::Default) f.align = format.align;
    f.wrap = f.wrap || format.wrap;
    f.alignTop = f.alignTop || format.alignTop;
    f.borders |= format.borders;
    f.mediumTopBottom = f.mediumTopBottom || format.mediumTopBottom;
    f.textFormat = f.textFormat || format.textFormat;
}

void XlsxWorkbook::flushThrough(int last) {
    if (!book_) return;
    const script::SpreadsheetCellFormat plain;
    lxw_worksheet* sheet = book_->sheet;
    // The sorted keys let the loop stop at the first row past `last`, and they give libxlsxwriter
    // its rows in ascending order, which constant-memory mode requires.
    for (auto it = cells_.begin(); it != cells_.end() && it.key().first <= last; it = cells_.erase(it)) {
        const auto row = lxw_row_t(it.key().first - 1);
        const auto column = lxw_col_t(it.key().second - 1);
        lastRow_ = std::max(lastRow_, it.key().first);
        const Cell& c = it.value();
        const bool date = c.value.typeId() == QMetaType::QDate;
        lxw_format* format = nullptr;
        // A date always needs a format, since the sheet stores it as a number; any other cell with
        // plain formatting goes without one.
        if (date || !(c.format == plain)) format = book_->formatOf(c.format, date, date ? dateFormatCode(dates_) : nullptr);
        if (date) {
            const QDate d = c.value.toDate();
            lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0.0};
            worksheet_write_datetime(sheet, row, column, &when, format);
        } else if (c.value.typeId() == QMetaType::Double) {
            worksheet_write_number(sheet, row, column, c.value.toDouble(), format);
        } else if (c.value.typeId() == QMetaType::QString) {
            worksheet_write_string(sheet, row, column, c.value.toString().toUtf8().constData(), format);
        } else if (format) {
            // No value but some formatting, such as a border around an empty cell; with neither,
            // nothing is written.
            worksheet_write_blank(sheet, row, column, format);
        }
    }
    written_ = std::max(written_, last);
}

QString XlsxWorkbook::write() {
    if (!error_.isEmpty()) return error_;
    if (!book_)
        if (QString opened = open(); !opened.isEmpty()) return opened;
    for (auto it = widths_.cbegin(); it != widths_.cend(); ++it)
        worksheet_set_column(book_->sheet, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr);
    flushThrough(INT_MAX);
    std::vector<lxw_row_t> breaks;
    // With 3 rows a page and 15 rows the breaks are 3, 6, 9 and 12; none follows the last row. A
    // sheet takes at most 1023 breaks.
    for (int r = rowsPerPage_; rowsPerPage_ > 0 && r < lastRow_ && breaks.size() < 1023; r += rowsPerPage_)
        breaks.push_back(lxw_row_t(r));
    // The 0 ends the array for libxlsxwriter, so a size of 1 means there are no breaks.
    breaks.push_back(0);
    if (breaks.size() > 1) worksheet_set_h_pagebreaks(book_->sheet, breaks.data());

    // workbook_close() frees the workbook even when it fails, so the pointer leaves Book first;
    // otherwise the destructor would close it a second time.
    lxw_workbook* book = std::exchange(book_->book, nullptr);
    book_.reset();
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return QStringLiteral("無法寫入試算表檔案(%1): %2").arg(path_, QString::fromUtf8(lxw_strerror(closed)));
    return {};
}

QString XlsxWorkbook::finish(bool show) {
    // A streaming book has been writing to path_ since it was constructed, so its chooser is not
    // asked.
    if (chooser_ && !streaming_) {
        path_ = chooser_();
        if (path_.isEmpty()) return {};
    }
    const QString error = write();
    // Tells whether the file was written; failing to open it afterwards returns an error but
    // leaves this true.
    finished_ = error.isEmpty();
    if (!error.isEmpty() || !show) return error;
    const Outcome opened = opener_.open(path_);
    return opened.ok() ? QString() : opened.message();
}

}  // namespace orlex::core
