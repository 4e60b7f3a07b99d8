// Clusters the text and field items of pages into rows (by their top) and columns (by
// their left edge across all pages), as the spreadsheet, word-processor and HTML
// exports lay a report out in cells.
#pragma once

#include <vector>

#include "platform/report/engine/ReportDocument.h"

namespace orlex::report {

struct GridCell {
    int column = 0;
    const PageItem* item = nullptr;
};

struct GridRow {
    int page = 0;  // 0-based page index
    std::vector<GridCell> cells;  // ordered by column, one item per column
};

class PageGrid {
public:
    static constexpr int kTolerance = 150;  // 1.5 mm

    PageGrid(const ReportDocument& document, const std::vector<int>& pageIndexes);

    int columnCount() const { return int(columnLefts_.size()) + extraColumns_; }
    const std::vector<GridRow>& rows() const { return rows_; }

private:
    int columnOf(int x) const;
    std::vector<int> columnLefts_;
    int extraColumns_ = 0;  // columns made for items that share a cell
    std::vector<GridRow> rows_;
};

}  // namespace orlex::report
