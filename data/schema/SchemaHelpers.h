// Small helpers that keep the table definitions declarative: tags, primary keys, look-up
// of a table by name among those already defined, and a container from its parts.
#pragma once

#include "data/schema/ViewBuilder.h"
#include "platform/db/Schema.h"

#include <functional>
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

// Begins a view of the container being declared over its table of that name.
using ViewStart = std::function<ViewBuilder(const char* table, const char* viewName)>;
// A container of that name at the current schema version holding `tables`, with the views
// that `views` declares over them.
db::ContainerDef containerOf(std::string name, std::vector<db::TableDef> tables,
                             const std::function<std::vector<db::ViewDef>(const ViewStart& view)>& views);

}  // namespace orlex::data
