// Cells and number formats of the spreadsheet export.
#include "platform/report/engine/XlsxExporter.h"

#include <QFile>
#include <QMap>

#include <xlsxwriter.h>

#include "platform/report/engine/PageGrid.h"

namespace orlex::report {

namespace {

// "#,##0.00" when the shown text groups thousands and has two decimals, and so on.
std::string numberFormat(const QString& shown) {
    const qsizetype point = shown.indexOf(u'.');
    // Counts the characters behind the point: "1234.5" has its point at 4 and size 6, so one
    // decimal and the format "0.0".
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    std::string format = shown.contains(u',') ? "#,##0" : "0";
    if (decimals > 0) format += "." + std::string(size_t(decimals), '0');
    return format;
}

}  // namespace

ReportResult XlsxExporter::write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    // The workbook owns the sheet and the formats added below; workbook_close() releases them
    // together.
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    // One format object per distinct number format, shared by the cells that show it.
    QMap<QString, lxw_format*> numberFormats;
    lxw_format* dateFormat = workbook_add_format(workbook);
    format_set_num_format(dateFormat, "yyyy/mm/dd");

    const PageGrid grid(document, pageIndexes);
    // Column widths in characters, starting from a minimum of 8 and growing with the longest text.
    std::vector<int> widths(size_t(grid.columnCount()), 8);
    lxw_row_t rowIndex = 0;
    for (const GridRow& row : grid.rows()) {
        for (const GridCell& cell : row.cells) {
            const PageItem& item = *cell.item;
            const auto column = lxw_col_t(cell.column);
            // Counts UTF-8 bytes plus one for spacing, so a Chinese character of three bytes
            // counts as three.
            widths[size_t(cell.column)] = std::max(widths[size_t(cell.column)], int(item.text.toUtf8().size()) + 1);
            if (item.kind == ItemKind::Field && item.value.type() == ValueType::Number) {
                // Trimmed because a trailing blank would be counted as a decimal.
                const std::string formatText = numberFormat(item.text.trimmed());
                // A reference into the map: the lookup adds a null entry for a new format text,
                // and the assignment below fills it in for later cells.
                lxw_format*& format = numberFormats[QString::fromStdString(formatText)];
                if (!format) {
                    format = workbook_add_format(workbook);
                    format_set_num_format(format, formatText.c_str());
                }
                // The cell holds the value itself, not the rounded text; the number format
                // restores the look.
                worksheet_write_number(sheet, rowIndex, column, item.value.asNumber().toDouble(), format);
            } else if (item.kind == ItemKind::Field && item.value.type() == ValueType::Date && !item.value.asDate().isEmpty()) {
                const text::Date d = item.value.asDate();
                lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(sheet, rowIndex, column, &when, dateFormat);
            } else {
                // Labels, text and logical fields, and empty dates keep the text shown in the
                // report.
                worksheet_write_string(sheet, rowIndex, column, item.text.toUtf8().constData(), nullptr);
            }
        }
        ++rowIndex;
    }
    // Set only after the last row, when the widest text of each column is known; 60 caps long
    // texts.
    for (size_t c = 0; c < widths.size(); ++c) worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::min(widths[c], 60), nullptr);
    // The file is written out on closing, so an unwritable path or a full disk shows up here, and
    // success can be reported only afterwards.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace orlex::report
