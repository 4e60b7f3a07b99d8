// HTML tables of the report, text escaped.
#include "platform/report/engine/HtmlExporter.h"

#include <QFile>

#include "platform/report/engine/PageGrid.h"

namespace orlex::report {

// Turns the chosen pages into one HTML string and saves it as UTF-8. render() walks the rows of a
// PageGrid, which must come grouped by page, and starts a new table when the page changes. write()
// opens the target first and renders only once that has worked.
QString HtmlExporter::render(const ReportDocument& document, const std::vector<int>& pageIndexes) {
    const PageGrid grid(document, pageIndexes);
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                                  "<style>table{border-collapse:collapse;margin-bottom:2em;page-break-after:always}"
                                  "td{padding:1px 6px;white-space:nowrap}.n{text-align:right}.c{text-align:center}</style>"
                                  "</head><body>\n").arg(document.layoutName.toHtmlEscaped());
    // -1 means that no table is open yet; without rows it stays so and the body is left empty.
    int page = -1;
    for (const GridRow& row : grid.rows()) {
        if (row.page != page) {
            if (page >= 0) html += QStringLiteral("</table>\n");
            html += QStringLiteral("<table>\n");
            page = row.page;
        }
        html += QStringLiteral("<tr>");
        int column = 0;
        for (const GridCell& cell : row.cells) {
            // Fills skipped columns so that later cells stay aligned: with column at 1 and the
            // next cell in column 3, two empty cells are written. This relies on cells in
            // ascending column order.
            for (; column < cell.column; ++column) html += QStringLiteral("<td></td>");
            const QString css = cell.item->align == HorizontalAlign::Right ? QStringLiteral(" class=\"n\"")
                                : cell.item->align == HorizontalAlign::Center ? QStringLiteral(" class=\"c\"") : QString();
            // Both values go into one arg() call, so a "%2" inside the report's own text is not
            // taken for a placeholder.
            html += QStringLiteral("<td%1>%2</td>").arg(css, cell.item->text.toHtmlEscaped());
            ++column;
        }
        html += QStringLiteral("</tr>\n");
    }
    if (page >= 0) html += QStringLiteral("</table>\n");
    html += QStringLiteral("</body></html>\n");
    return html;
}

ReportResult HtmlExporter::write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(render(document, pageIndexes).toUtf8()) < 0)
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace orlex::report
