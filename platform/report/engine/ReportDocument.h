// The page model of one report run: page size, pages of positioned items, and the two
// counts callers ask for, the total number of pages and the number of the last page.
// Every renderer and export reads this model, so all outputs break pages alike.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/report/engine/ReportPage.h"

namespace orlex::report {

struct TextLocation {
    int page = 0;  // 0-based page index
    int item = 0;  // index of the item on that page
};

struct ReportDocument {
    QString layoutName;
    int pageWidth = 21000;   // layout units, as the page is shown (landscape already applied)
    int pageHeight = 29700;
    bool landscape = false;
    // The layout's "KEY=value" printer lines (copies, paper source) for a later print.
    QString printerSettings;
    std::vector<ReportPage> pages;

    int totalPages() const { return int(pages.size()); }
    int lastPageNumber() const { return pages.empty() ? 0 : pages.back().pageNumber; }

    // First textual item at or after `from` (in page, then item order) whose text holds
    // `needle`, without regard to case; wraps round to the start once.
    std::optional<TextLocation> findText(const QString& needle, TextLocation from = {}) const;

    friend bool operator==(const ReportDocument&, const ReportDocument&) = default;
};

}  // namespace orlex::report
