// Insert, delete and copy of the lines of a detail cursor, with the line numbers kept
// in order: the field "line_no", else "no", numbered 1, 2, 3 ... in the cursor's row
// order. Insert and delete replace every row by a renumbered copy (the earlier rows
// deleted, the copy appended), so a later save deletes and re-inserts the lines.
#pragma once

#include <string>

namespace orlex::db { class Cursor; }

namespace orlex::framework {

class DetailRows {
public:
    // "line_no" or "no" when the cursor has it as a numeric field; "" otherwise.
    static std::string lineNumberField(const db::Cursor& cursor);
    // 1-based position of the current row; 0 at EOF.
    static long positionOf(const db::Cursor& cursor);
    // Numbers every row with its position; the pointer ends past the last row.
    static void renumber(db::Cursor& cursor);

    // Rows still numbered 0 take the next numbers after the highest, in row order (before
    // a save, so that no line is stored as 0). The pointer ends on the first row.
    static void numberUnnumbered(db::Cursor& cursor);
    // A blank row at the end, numbered with its position; the pointer on it.
    static void appendNumbered(db::Cursor& cursor);
    // A blank row after the current one; the pointer on it. Nothing at EOF.
    static bool insertAfterCurrent(db::Cursor& cursor);
    // Deletes the current row; with `renumber` the rest are numbered again. The pointer
    // ends on the row before the deleted one, or the first row. Nothing at EOF.
    static bool deleteCurrent(db::Cursor& cursor, bool renumber);
    // A copy of the current row (memo fields empty) at the end; with a line-number field
    // all rows are numbered and the pointer is left past the last row, else it stays on
    // the copy. Nothing at EOF.
    static bool copyCurrent(db::Cursor& cursor);

private:
    static void rewrite(db::Cursor& cursor, long blankAfter, bool renumber);
};

}  // namespace orlex::framework
