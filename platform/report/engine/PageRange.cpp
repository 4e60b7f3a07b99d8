// Page range rules shared by printing and the exports.
#include "platform/report/engine/PageRange.h"

#include <algorithm>

namespace orlex::report {

namespace {

// Leading blanks skipped, digits read up to the first other character; none give 0.
int leadingNumber(const QString& text) {
    int value = 0;
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    // The bound stops the reading before int can overflow: the largest result is 999999999, and
    // digits after that are ignored.
    for (; i < text.size() && text[i].isDigit() && value < 100000000; ++i) value = value * 10 + text[i].digitValue();
    return value;
}

}  // namespace

PageRange PageRange::fromBounds(int first, int last) {
    PageRange range;
    // A default-constructed range has first_ 0, which means all pages.
    if (first <= 0 || last <= 0) return range;
    range.first_ = std::min(first, last);
    range.last_ = std::max(first, last);
    return range;
}

PageRange PageRange::fromText(const QString& text) {
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0) return {};
    // The order of the corrections matters: "-5" becomes 1-5, "3-" becomes 3-3, "-" becomes 1-1
    // and "9-4" becomes 4-9.
    int first = leadingNumber(text.left(dash));
    int last = leadingNumber(text.mid(dash + 1));
    if (first == 0) first = 1;
    if (last == 0) last = first;
    PageRange range;
    range.first_ = std::min(first, last);
    range.last_ = std::max(first, last);
    return range;
}

ReportResult PageRange::select(int pageCount, std::vector<int>& indexes) const {
    indexes.clear();
    const int from = isAll() ? 1 : first_;
    // The end is cut to the report: 3-10 of 5 pages gives indexes 2, 3 and 4, while 6-10 gives
    // none and fails below.
    const int to = isAll() ? pageCount : std::min(last_, pageCount);
    for (int page = from; page <= to; ++page) indexes.push_back(page - 1);
    // All pages of an empty report is an empty choice, not an error.
    if (indexes.empty() && !(isAll() && pageCount == 0))
        return ReportResult::failure(ReportCode::OutOfRange,
                                     QStringLiteral("頁數範圍 %1-%2 超出報表頁數 %3").arg(first_).arg(last_).arg(pageCount));
    return ReportResult::success();
}

}  // namespace orlex::report
