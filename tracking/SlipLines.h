// Line numbers of a tracking slip before it is saved.
#pragma once

#include <functional>

namespace orlex::db { class Cursor; }

namespace orlex::tracking {

// Deletes the lines that `drop` picks; the lines kept that have no number (line_no 0)
// take the numbers after the highest one kept, in the cursor's order.
void dropAndNumberLines(db::Cursor& lines, const std::function<bool(const db::Cursor& line)>& drop);

}  // namespace orlex::tracking
