// Tag constructors and table look-up for the container definitions.
#include "data/schema/SchemaHelpers.h"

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

std::string lowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return out;
}

const db::TableDef& tableNamed(const std::vector<db::TableDef>& tables, std::string_view name) {
    const std::string wanted = lowerCase(name);
    for (const auto& table : tables)
        if (lowerCase(table.name) == wanted) return table;
    throw std::logic_error("schema definition names an unknown table: " + std::string(name));
}

}  // namespace orlex::data
