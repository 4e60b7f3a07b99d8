// The paging rule of every panel page of N slots: P = ceil(c / (N - 1)) pages of N - 1
// rows, slot N never filled; page p is cut in memory from the first (N - 1) * p rows.
// A page of fewer than 2 slots is a host fault and stays empty.
#pragma once

#include <vector>

#include "platform/db/Record.h"

namespace orlex::pos {

long pageCount(long rows, int slots);
// Rows to read for page p (0 for a page below 1 or fewer than 2 slots).
long rowsThroughPage(long page, int slots);
// The rows of page p out of the first (N - 1) * p rows.
std::vector<db::Record> cutPage(std::vector<db::Record> firstRows, int slots, long page);
// The current page after a next or back touch.
long pageAfterNext(long page, long pages);
long pageAfterBack(long page);

}  // namespace orlex::pos
