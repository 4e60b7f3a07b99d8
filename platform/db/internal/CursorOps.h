// Operations on a cursor's state shared by the cursor's source files.
#pragma once

#include <vector>

#include "platform/db/internal/CursorState.h"

namespace orlex::db::cursorops {

// Reads the rows again from the source (table, view or query), keeping the pointer on the
// same record where it still exists; buffered edits stay on top.
DbResult load(CursorState& s);
// Table cursors: reloads when another connection committed or another cursor of the
// session wrote the table since the last load, or when the order needs it.
void ensureFresh(CursorState& s);
// The SQL that reads a view with its parameter; params receives the parameter.
std::string viewSql(const ViewDef& view);
Params viewParams(CursorState& s);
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
