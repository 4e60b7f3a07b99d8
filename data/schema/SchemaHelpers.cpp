// Tag constructors, table look-up and the container frame for the container definitions.
#include "data/schema/SchemaHelpers.h"
#include "data/Containers.h"
#include "platform/text/StringFunctions.h"

#include <algorithm>
#include <stdexcept>

namespace orlex::data {

// The three tag constructors differ only in the two closing flags: the first leaves deleted rows
// out, the second makes the tag a primary key, which sets both. containerOf stores the tables
// first and then runs the callback, whose view starter finds them through tableNamed.
db::TagDef tag(std::string name, std::vector<db::TagPart> parts) {
    return db::TagDef{std::move(name), std::move(parts), false, false};
}

db::TagDef liveRowsTag(std::string name, std::vector<db::TagPart> parts) {
    return db::TagDef{std::move(name), std::move(parts), true, false};
}

db::TagDef primaryKey(std::string name, std::vector<db::TagPart> parts) {
    return db::TagDef{std::move(name), std::move(parts), true, true};
}

// The result refers into the caller's vector, so it must not outlive that vector or a change to
// it. If two names match, the first wins.
const db::TableDef& tableNamed(const std::vector<db::TableDef>& tables, std::string_view name) {
    const std::string wanted = text::lower(name);
    for (const auto& table : tables)
        if (text::lower(table.name) == wanted) return table;
    throw std::logic_error("schema definition names an unknown table: " + std::string(name));
}

db::ContainerDef containerOf(std::string name, std::vector<db::TableDef> tables,
                             const std::function<std::vector<db::ViewDef>(const ViewStart& view)>& views) {
    db::ContainerDef container;
    container.name = std::move(name);
    container.schemaVersion = kSchemaVersion;
    container.tables = std::move(tables);
    // The starter holds the local container by reference, so the callback may use it only while it
    // runs and must not keep it.
    const ViewStart view = [&container](const char* table, const char* viewName) {
        return ViewBuilder(container.name, tableNamed(container.tables, table), viewName);
    };
    container.views = views(view);
    return container;
}

}  // namespace orlex::data
