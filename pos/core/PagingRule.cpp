/*
 * Plain arithmetic over the row count, the slot count and the page, used both to size a read and
 * to cut the rows read.
 */
#include "pos/core/PagingRule.h"

namespace orlex::pos {

long pageCount(long rows, int slots) {
    if (slots < 2 || rows <= 0) return 0;
    // Division rounded up: 25 rows on 11 slots give (25 + 9) / 10 = 3 pages.
    return (rows + slots - 2) / (slots - 1);
}

long rowsThroughPage(long page, int slots) { return slots < 2 || page < 1 ? 0 : long(slots - 1) * page; }

std::vector<db::Record> cutPage(std::vector<db::Record> firstRows, int slots, long page) {
    // Page 3 of 11 slots skips 20 and keeps up to 30, so 25 rows leave 5.
    const long skip = rowsThroughPage(page - 1, slots);
    const long keep = rowsThroughPage(page, slots);
    if (keep == 0 || long(firstRows.size()) <= skip) return {};
    if (long(firstRows.size()) > keep) firstRows.resize(std::size_t(keep));
    firstRows.erase(firstRows.begin(), firstRows.begin() + skip);
    return firstRows;
}

long pageAfterNext(long page, long pages) { return page < pages ? page + 1 : page; }

long pageAfterBack(long page) { return page > 1 ? page - 1 : page; }

}  // namespace orlex::pos
