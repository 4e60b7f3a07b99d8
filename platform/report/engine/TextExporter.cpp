// Character-grid placement of the plain-text export.
#include "platform/report/engine/TextExporter.h"

#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <climits>

#include "platform/report/engine/PageGrid.h"
#include "platform/text/Big5.h"

namespace orlex::report {

// Measured in Big5 columns, not QString characters, because render places text by columns.
int TextExporter::displayWidth(const QString& text) { return text::big5Width(text.toUtf8().toStdString()); }

QString TextExporter::render(const ReportDocument& document, const std::vector<int>& pageIndexes) {
    const PageGrid grid(document, pageIndexes);
    // The smallest x over all chosen pages becomes column 0, so every page loses the same margin
    // and columns line up between pages. Without cells it stays INT_MAX, but then no item uses it.
    int left = INT_MAX;
    for (const GridRow& row : grid.rows())
        for (const GridCell& cell : row.cells) left = std::min(left, cell.item->x);
    QString out;
    int page = -1;
    for (const GridRow& row : grid.rows()) {
        // While page is -1 no row has been written, so the form feed goes between pages and not
        // before the first.
        if (page >= 0 && row.page != page) out += u'\f';
        page = row.page;
        // Items in the order of their position, each at its cell or right after the
        // previous text when they would overlap.
        std::vector<const PageItem*> items;
        for (const GridCell& cell : row.cells) items.push_back(cell.item);
        std::sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) { return a->x < b->x; });
        QString line;
        int used = 0;
        for (const PageItem* item : items) {
            const QString text = item->text.trimmed();
            const int width = displayWidth(text);
            // Both edges are rounded down to whole cells, measured from the common left edge; x is
            // never below it, so the start column is not negative.
            const int boxStart = (item->x - left) / kCellWidth;
            const int boxEnd = (item->x + item->width - left) / kCellWidth;
            int start = boxStart;
            // For a box from column 10 to 20, a text 4 wide starts at 16 when right-aligned and at
            // 13 when centred. One 14 wide would start at 6, so it is held at 10 and runs past the
            // right edge.
            if (item->align == HorizontalAlign::Right) start = std::max(boxStart, boxEnd - width);
            else if (item->align == HorizontalAlign::Center) start = std::max(boxStart, (boxStart + boxEnd - width) / 2);
            // Texts that touch or overlap are parted by one space: with 8 columns used, a start of
            // 8 or less becomes 9. This also keeps the padding count below from going negative.
            if (used > 0 && start <= used) start = used + 1;
            line += QString(start - used, u' ');
            line += text;
            used = start + width;
        }
        out += line;
        out += u'\n';
    }
    return out;
}

ReportResult TextExporter::write(const ReportDocument& document, const std::vector<int>& pageIndexes, const QString& path,
                                 const QString& codePage) {
    const QString text = render(document, pageIndexes);
    QByteArray bytes;
    const QString code = codePage.trimmed().toLower();
    if (code.isEmpty() || code == u"utf-8" || code == u"utf8") {
        bytes = text.toUtf8();
    } else if (code == u"big5") {
        QStringEncoder encoder("Big5");
        // Whether the Big5 converter exists depends on the Qt build. Encoding comes before the
        // file is opened, so a failure here leaves an existing file as it was.
        if (!encoder.isValid()) return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("無 Big5 編碼"));
        bytes = encoder.encode(text);
    } else {
        return ReportResult::failure(ReportCode::Unsupported, QStringLiteral("不支援的字碼頁 %1").arg(codePage));
    }
    QFile file(path);
    // Opening empties an existing file. A write that takes fewer bytes than given is reported as a
    // failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return ReportResult::failure(ReportCode::IoError, QStringLiteral("無法寫入檔案 %1").arg(path));
    return ReportResult::success();
}

}  // namespace orlex::report
