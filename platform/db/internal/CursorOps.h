// Operations on a cursor's state shared by the cursor's source files.
#pragma once

#include <vector>

#include "platform/db/internal/CursorState.h"

namespace orlex::db::cursorops {

// Reads the rows again from the source (table, view or query), keeping the pointer on the
// same record where it still exists; buffered edits stay on top.
DbResult load(CursorState& s);
// Table cursors: reloads when another cursor of the session wrote the table since the
// last load or when the order needs it; with askOthers also when another connection
// committed to the container since (the freshness rule in Cursor.h says when).
void ensureFresh(CursorState& s, bool askOthers = true);
// A move of a table cursor to `target`: leaving the checked block asks the other
// connections (which may reload and move the pointer's row); returns the target again
// relative to the pointer's row. Moves inside the block cost no file-system call.
long checkedMove(CursorState& s, long target);
// The values of row `index`; a table cursor fetches them with the rows around it.
// The reference holds until the next fetch.
std::vector<Value>& rowValues(CursorState& s, long index);
// One value of the row, fetched with its window and decoded alone.
const Value& valueAt(CursorState& s, long index, std::size_t column);
// Whether another connection committed to the cursor's container since its last load.
bool othersCommitted(CursorState& s);
// Reads row `index` again from the table; false when it is gone.
bool rereadRow(CursorState& s, long index);
// Lets go of fetched values before rows are inserted or removed in the middle.
void dropWindows(CursorState& s);
// The tag key of row `index` (held values, else read from the table).
const TagKey::Key& keyAt(CursorState& s, long index);
// The SQL that reads a view with its parameter; params receives the parameter.
std::string viewSql(const ViewDef& view);
Params viewParams(CursorState& s);
// Drops the snapshot table of a view or query cursor, if it has one.
void dropSnapshot(CursorState& s);
// Drops a ghost (a deleted row under the pointer) before the pointer moves.
void dropGhost(CursorState& s);
// The stored values of row `index` written to the table (unbuffered cursors).
DbResult writeRow(CursorState& s, long index, const std::vector<int>& fields);
// Marks the order keys and the materialised copy outdated.
void touched(CursorState& s);
// Buffered edit of a row, created with the row's values as original on first use.
RowEdit& editOf(CursorState& s, long index);
bool buffered(const CursorState& s);
// The session's transaction ended: edits written in it are dropped (commit) or given
// back to the buffer (rollback).
void transactionEnded(CursorState& s, bool committed);
// Pessimistic buffering: locks the row at its first change.
DbResult lockForEdit(CursorState& s, std::int64_t recno);
// Model row of a row index (the ghost takes none).
int modelRowOf(const CursorState& s, long index);
long indexOfModelRow(const CursorState& s, int row);

}  // namespace orlex::db::cursorops
