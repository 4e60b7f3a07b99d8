// Small helpers that keep the table definitions declarative: tags, primary keys and
// look-up of a table by name among those already defined.
#pragma once

#include "platform/db/Schema.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlex::data {

// A tag over every row.
db::TagDef tag(std::string name, std::vector<db::TagPart> parts);
// A tag that leaves deleted rows out.
db::TagDef liveRowsTag(std::string name, std::vector<db::TagPart> parts);
// A primary key: unique among the rows not deleted.
db::TagDef primaryKey(std::string name, std::vector<db::TagPart> parts);

// The table of that name (compared without regard to case); throws std::logic_error when
// the definitions name a table that does not exist, which is a fault in the definitions.
const db::TableDef& tableNamed(const std::vector<db::TableDef>& tables, std::string_view name);

}  // namespace orlex::data
