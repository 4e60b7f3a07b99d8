// Tables of the word-processor export.
#include "platform/report/engine/OdtExporter.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>

#include "platform/report/engine/PageGrid.h"
#include "platform/report/engine/TextMetrics.h"

namespace orlex::report {

// Builds a text document in memory, one borderless table per page that has rows, and writes it out
// as ODF at the end. One PageGrid spans the chosen pages, so the tables share a column count.
// Text, alignment and bold come from each item; family and size are the document's defaults.
ReportResult OdtExporter::write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path) {
    QTextDocument text;
    QFont font(FontSpec().family);
    font.setPointSize(10);
    text.setDefaultFont(font);
    QTextCursor cursor(&text);
    const PageGrid grid(document, pageIndexes);
    // A table needs at least one column, even if the grid has none.
    const int columns = std::max(1, grid.columnCount());
    const auto& rows = grid.rows();
    size_t next = 0;
    bool firstPage = true;
    for (int page : pageIndexes) {
        // Relies on the grid's rows following the order of pageIndexes: for pages 2, 3, 5 and rows
        // on 2, 2, 5, the tables take rows 0 to 1, none, and row 2. A page without rows still gets
        // its page break.
        size_t end = next;
        while (end < rows.size() && rows[end].page == page) ++end;
        if (!firstPage) {
            QTextBlockFormat breakFormat;
            breakFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.insertBlock(breakFormat);
        }
        firstPage = false;
        if (end > next) {
            QTextTableFormat tableFormat;
            tableFormat.setBorder(0);
            tableFormat.setCellPadding(2);
            QTextTable* table = cursor.insertTable(int(end - next), columns, tableFormat);
            for (size_t r = next; r < end; ++r) {
                for (const GridCell& cell : rows[r].cells) {
                    QTextCursor cellCursor = table->cellAt(int(r - next), cell.column).firstCursorPosition();
                    QTextBlockFormat alignment;
                    alignment.setAlignment(cell.item->align == HorizontalAlign::Right ? Qt::AlignRight
                                           : cell.item->align == HorizontalAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft);
                    cellCursor.setBlockFormat(alignment);
                    QTextCharFormat charFormat;
                    charFormat.setFontWeight(cell.item->font.bold ? QFont::Bold : QFont::Normal);
                    cellCursor.insertText(cell.item->text, charFormat);
                }
            }
            // insertTable() leaves the cursor in the first cell; without this move the next page
            // break would go inside the table.
            cursor.movePosition(QTextCursor::End);
        }
        next = end;
    }
    QTextDocumentWriter writer(path, "odf");
    if (!writer.write(&text)) return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace orlex::report
