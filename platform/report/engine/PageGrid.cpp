// Row and column clustering of textual page items.
#include "platform/report/engine/PageGrid.h"

#include <algorithm>

namespace orlex::report {

// Columns come first, from the left edges of all chosen pages together, so a column means the same
// on every page. The cells point into document, which must outlive the grid.
PageGrid::PageGrid(const ReportDocument& document, const std::vector<int>& pageIndexes) {
    std::vector<int> lefts;
    for (int index : pageIndexes)
        for (const PageItem& item : document.pages[size_t(index)].items)
            if (item.isTextual() && !item.text.trimmed().isEmpty()) lefts.push_back(item.x);
    std::sort(lefts.begin(), lefts.end());
    // A column keeps the leftmost edge of its cluster: sorted lefts 1000, 1100 and 1200 give
    // columns at 1000 and 1200, since 1200 is more than 150 from 1000.
    for (int x : lefts)
        if (columnLefts_.empty() || x - columnLefts_.back() > kTolerance) columnLefts_.push_back(x);

    for (int index : pageIndexes) {
        std::vector<const PageItem*> items;
        for (const PageItem& item : document.pages[size_t(index)].items)
            if (item.isTextual() && !item.text.trimmed().isEmpty()) items.push_back(&item);
        // Stable, so items with equal tops keep their page order, which decides who gets a
        // contested cell.
        std::stable_sort(items.begin(), items.end(), [](const PageItem* a, const PageItem* b) { return a->y < b->y; });
        int rowTop = 0;
        for (const PageItem* item : items) {
            // Tops are measured from the row's first item, not the previous one, so a row cannot
            // drift downwards: tops 0, 100 and 200 make two rows.
            if (rows_.empty() || rows_.back().page != index || item->y - rowTop > kTolerance) {
                rows_.push_back(GridRow{index, {}});
                rowTop = item->y;
            }
            GridRow& row = rows_.back();
            const int column = columnOf(item->x);
            const bool taken = std::any_of(row.cells.begin(), row.cells.end(), [&](const GridCell& c) { return c.column == column; });
            // A second item in a taken cell goes to the next free column to its right.
            int free = column;
            while (taken && std::any_of(row.cells.begin(), row.cells.end(), [&](const GridCell& c) { return c.column == free; })) ++free;
            // With three clustered columns, a cell pushed to column 3 makes extraColumns_ 1 and
            // columnCount() 4.
            if (free >= columnCount()) extraColumns_ = free + 1 - int(columnLefts_.size());
            row.cells.push_back(GridCell{free, item});
        }
    }
    // Cells were added by top, so they still need ordering by column.
    for (GridRow& row : rows_)
        std::sort(row.cells.begin(), row.cells.end(), [](const GridCell& a, const GridCell& b) { return a.column < b.column; });
}

// Picks the last column starting at or before x + kTolerance: with lefts 1000 and 1200, x 1100
// gives column 1, as 1200 is within 1250.
int PageGrid::columnOf(int x) const {
    int best = 0;
    for (int i = 0; i < int(columnLefts_.size()); ++i)
        if (columnLefts_[size_t(i)] <= x + kTolerance) best = i;
    return best;
}

}  // namespace orlex::report
