// Text search over the page model.
#include "platform/report/engine/ReportDocument.h"

#include <algorithm>

namespace orlex::report {

std::optional<TextLocation> ReportDocument::findText(const QString& needle, TextLocation from) const {
    if (needle.isEmpty() || pages.empty()) return std::nullopt;
    const auto matches = [&](int page, int item) {
        const PageItem& it = pages[size_t(page)].items[size_t(item)];
        return it.isTextual() && it.text.contains(needle, Qt::CaseInsensitive);
    };
    const int pageCount = totalPages();
    const int startPage = std::clamp(from.page, 0, pageCount - 1);
    // Runs pageCount + 1 steps so that the start page is visited twice: step 0 takes its items
    // from from.item on, the last step the items before it. With 3 pages and a start at page 1,
    // item 4, the order is page 1 from item 4, page 2, page 0, then page 1 items 0 to 3.
    for (int step = 0; step <= pageCount; ++step) {
        const int page = (startPage + step) % pageCount;
        const int itemCount = int(pages[size_t(page)].items.size());
        const int first = step == 0 ? std::max(0, from.item) : 0;
        const int last = step == pageCount ? std::min(from.item, itemCount) : itemCount;
        for (int item = first; item < last; ++item)
            if (matches(page, item)) return TextLocation{page, item};
    }
    return std::nullopt;
}

}  // namespace orlex::report
