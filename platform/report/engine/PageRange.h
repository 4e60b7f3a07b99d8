// A choice of pages by their position in the report (1 = first page, whatever number
// is printed on it), and the rules by which callers' ranges become one.
#pragma once

#include <QString>

#include <vector>

#include "platform/report/engine/ReportResult.h"

namespace orlex::report {

class PageRange {
public:
    static PageRange all() { return {}; }
    // The printer call's range: both bounds non-zero give first..last (swapped when
    // reversed), a zero in either gives every page.
    static PageRange fromBounds(int first, int last);
    // A typed range "b-e" as the preview and export dialogs correct it: b 0 becomes 1,
    // then e 0 becomes b, and a reversed range is swapped. "ALL", blank and text
    // without a dash give every page.
    static PageRange fromText(const QString& text);

    bool isAll() const { return first_ == 0; }
    int first() const { return first_; }
    int last() const { return last_; }
    // Whether the page at 0-based position `index` is chosen.
    bool contains(int index) const { return isAll() || (index + 1 >= first_ && index + 1 <= last_); }

    // 0-based indexes of the chosen pages that exist in a report of `pageCount` pages;
    // a failure when the range selects none of them.
    ReportResult select(int pageCount, std::vector<int>& indexes) const;

private:
    int first_ = 0;  // 0 for all pages
    int last_ = 0;
};

}  // namespace orlex::report
