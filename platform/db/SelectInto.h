// Filling a table from a SELECT in one statement, for report tables built from a query
// without reading its rows one by one.
#pragma once

#include <string>

#include "platform/db/Cursor.h"
#include "platform/db/Record.h"

namespace orlex::db {

// Appends the rows of `select` (":name" parameters from `params`) to the unbuffered table
// that `table` reads, in one INSERT ... SELECT, and reads the table again. Every field
// takes the select's column of its name, which must exist and hold values in the field's
// stored form (table columns of the same type, or computed ones kept so); a null becomes
// the field's empty value; a text longer than its field is cut when read, as everywhere.
AppendReport appendSelect(Cursor& table, const std::string& select, const Params& params);

}  // namespace orlex::db
