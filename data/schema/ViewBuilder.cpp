// Turns the per-view settings into a complete view definition.
#include "data/schema/ViewBuilder.h"
#include "platform/text/StringFunctions.h"

#include "data/schema/SchemaHelpers.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace orlex::data {

namespace {

// Collects settings through chained calls and turns them into a db::ViewDef in build(). The
// setters mostly just store values, so their order rarely matters; the parameter setters also look
// up the field's type at once. build() lists the base table's columns first, then those of the
// joined table, and rejects unknown fields and repeated column names with std::logic_error. The
// builder refers to its tables instead of copying them, so they must outlive it.
std::vector<std::string> fieldNames(const db::TableDef& table) {
    std::vector<std::string> names;
    for (const auto& f : table.fields) names.push_back(f.name);
    return names;
}

// The comparison is case-sensitive. The result points into the table's own field list, so it is
// valid only as long as that table is.
const db::FieldDef* findField(const db::TableDef& table, const std::string& name) {
    for (const auto& f : table.fields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

// Starts with every field of the table in table order, which onlyFields can replace later.
ViewBuilder::ViewBuilder(std::string container, const db::TableDef& table, std::string viewName)
    : container_(std::move(container)), table_(table), viewName_(std::move(viewName)), fields_(fieldNames(table)) {}

ViewBuilder& ViewBuilder::onlyFields(std::vector<std::string> fields) {
    fields_ = std::move(fields);
    return *this;
}

ViewBuilder& ViewBuilder::orderBy(std::string sqlOrder) {
    orderBy_ = std::move(sqlOrder);
    return *this;
}

// Call this once per view at most, because param_ has room for a single parameter. With field
// modelno, comparison >= and name pkeyvalue the condition reads "modelno >= :pkeyvalue".
void ViewBuilder::setParameter(db::ViewParamDef::Source source, std::string name, std::string alias,
                               const std::string& field, const std::string& comparison) {
    param_.source = source;
    param_.name = std::move(name);
    param_.alias = std::move(alias);
    // The source field matters just when the value comes from another cursor; for a form property
    // the name alone identifies it.
    param_.field = source == db::ViewParamDef::Source::CursorField ? field : std::string();
    // The parameter takes the type of the table field it is compared with, and an unknown field
    // throws here, before build().
    param_.type = baseField(field);
    const std::string condition = field + " " + comparison + " :" + param_.name;
    // The parameter's condition goes in front, so the text comes out the same whether alsoWhere
    // was called before or after.
    where_ = where_.empty() ? condition : condition + " AND " + where_;
}

ViewBuilder& ViewBuilder::fromStartKey(const std::string& field) {
    setParameter(db::ViewParamDef::Source::FormProperty, "pkeyvalue", {}, field, ">=");
    return *this;
}

ViewBuilder& ViewBuilder::equalToStartKey(const std::string& field) {
    setParameter(db::ViewParamDef::Source::FormProperty, "pkeyvalue", {}, field, "=");
    return *this;
}

ViewBuilder& ViewBuilder::linesOf(const std::string& headerAlias, const std::string& field) {
    setParameter(db::ViewParamDef::Source::CursorField, field, headerAlias, field, "=");
    return *this;
}

// The text is joined as it stands, without brackets, so a condition containing OR has to bring its
// own.
ViewBuilder& ViewBuilder::alsoWhere(std::string sqlCondition) {
    where_ = where_.empty() ? std::move(sqlCondition) : where_ + " AND " + sqlCondition;
    return *this;
}

ViewBuilder& ViewBuilder::sendsUpdates(std::vector<std::string> keyFields) {
    sendUpdates_ = true;
    allUpdatable_ = true;
    keys_ = std::move(keyFields);
    return *this;
}

ViewBuilder& ViewBuilder::marksUpdatable() {
    allUpdatable_ = true;
    return *this;
}

ViewBuilder& ViewBuilder::namesNoUpdateTable() {
    namesUpdateTable_ = false;
    return *this;
}

// Keyed by the table's field name, not by a renamed column, and applied to the base table's
// columns alone.
ViewBuilder& ViewBuilder::declares(const std::string& field, db::FieldDef type) {
    declared_[field] = std::move(type);
    return *this;
}

ViewBuilder& ViewBuilder::openedAs(std::string alias) {
    openAlias_ = std::move(alias);
    return *this;
}

// Keeps the address of the other table, which must stay alive until build() has run.
ViewBuilder& ViewBuilder::leftJoin(const db::TableDef& other, std::string onSql) {
    joined_ = &other;
    joinOn_ = std::move(onSql);
    return *this;
}

ViewBuilder& ViewBuilder::renames(const std::string& tableDotField, std::string columnName) {
    renames_[tableDotField] = std::move(columnName);
    return *this;
}

const db::FieldDef& ViewBuilder::baseField(const std::string& field) const {
    if (const auto* f = findField(table_, field)) return *f;
    throw std::logic_error("view " + viewName_ + " names unknown field " + field);
}

void ViewBuilder::appendColumns(db::ViewDef& view, const db::TableDef& table,
                                const std::vector<std::string>& fields, bool nullable) const {
    const std::string source = text::lower(table.name);
    for (const auto& name : fields) {
        const db::FieldDef* base = findField(table, name);
        if (!base) throw std::logic_error("view " + viewName_ + " names unknown field " + name);
        const std::string qualified = source + "." + name;
        db::ViewFieldDef column;
        const auto renamed = renames_.find(qualified);
        column.name = renamed != renames_.end() ? renamed->second : name;
        column.expression = qualified;
        const auto declared = declared_.find(name);
        // Comparing addresses tells the base table from the joined one, so a joined field that
        // shares a name with a key or a declared field is not affected by those settings.
        column.declared = declared != declared_.end() && &table == &table_ ? declared->second : *base;
        // The copied definition still carries its own field name, so a renamed column has to set
        // it again.
        column.declared.name = column.name;
        column.key = std::find(keys_.begin(), keys_.end(), name) != keys_.end() && &table == &table_;
        column.updatable = allUpdatable_;
        // Uses the table's field name even for a renamed column, for example st.phrase.phraseno,
        // so updates still reach the real field.
        column.updateName = container_ + "." + qualified;
        column.nullable = nullable;
        view.fields.push_back(std::move(column));
    }
}

db::ViewDef ViewBuilder::build() const {
    db::ViewDef view;
    view.name = viewName_;
    view.openAlias = openAlias_;
    view.from = text::lower(table_.name);
    appendColumns(view, table_, fields_, false);
    if (joined_) {
        view.leftJoin = db::ViewJoinDef{text::lower(joined_->name), joinOn_};
        appendColumns(view, *joined_, fieldNames(*joined_), true);
    }
    // These calls are made for their exception: a key or declared field that the base table lacks
    // would otherwise just match no column.
    for (const auto& key : keys_) baseField(key);
    for (const auto& [field, type] : declared_) baseField(field);
    // A join of two tables that share a field name ends here unless renames gives at least one of
    // the two another name.
    std::set<std::string> columnNames;
    for (const auto& column : view.fields)
        if (!columnNames.insert(column.name).second)
            throw std::logic_error("view " + viewName_ + " has two columns named " + column.name);
    view.where = where_;
    view.orderBy = orderBy_;
    view.param = param_;
    view.sendUpdates = sendUpdates_;
    view.updateTable = namesUpdateTable_ ? text::lower(table_.name) : std::string();
    return view;
}

}  // namespace orlex::data
