// Tag constructors and table look-up for the container definitions.
#include "data/schema/SchemaHelpers.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <stdexcept>

namespace orlex::data {

db::TagDef tag(std::string name, std::vector<db::TagPart> parts) {
    return db::TagDef{std::move(name), std::move(parts), false, false};
}

db::TagDef liveRowsTag(std::string name, std::vector<db::TagPart> parts) {
    return db::TagDef{std::move(name), std::move(parts), true, false};
}

db::TagDef primaryKey(std::string name, std::vector<db::TagPart> parts) {
    return db::TagDef{std::move(name), std::move(parts), true, true};
}

const db::TableDef& tableNamed(const std::vector<db::TableDef>& tables, std::string_view name) {
    const std::string wanted = text::lower(name);
    for (const auto& table : tables)
        if (text::lower(table.name) == wanted) return table;
    throw std::logic_error("schema definition names an unknown table: " + std::string(name));
}

}  // namespace orlex::data
