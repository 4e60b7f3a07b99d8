// Builds a named view over one table (optionally left-joined to a second) from the few
// settings in which the container's views differ; everything else follows the common
// view conventions: every field in table order, update names "<container>.<table>.<field>".
#pragma once

#include "platform/db/Schema.h"

#include <map>
#include <string>
#include <vector>

namespace orlex::data {

class ViewBuilder {
public:
    ViewBuilder(std::string container, const db::TableDef& table, std::string viewName);

    // Only these fields, in this order, instead of every field of the table.
    ViewBuilder& onlyFields(std::vector<std::string> fields);
    ViewBuilder& orderBy(std::string sqlOrder);
    // Rows whose `field` is at or after the pick list's start key (form property pkeyvalue).
    ViewBuilder& fromStartKey(const std::string& field);
    // Rows whose `field` equals the start key.
    ViewBuilder& equalToStartKey(const std::string& field);
    // Rows whose `field` equals `field` of the current row of cursor `headerAlias`.
    ViewBuilder& linesOf(const std::string& headerAlias, const std::string& field);
    // A further condition, joined to the parameter's with AND.
    ViewBuilder& alsoWhere(std::string sqlCondition);
    // Sends updates to the table, found by these key fields; every field is updatable.
    ViewBuilder& sendsUpdates(std::vector<std::string> keyFields);
    // Marks every field updatable on a view that sends no updates.
    ViewBuilder& marksUpdatable();
    // Leaves the update table empty.
    ViewBuilder& namesNoUpdateTable();
    ViewBuilder& declares(const std::string& field, db::FieldDef type);
    ViewBuilder& openedAs(std::string alias);
    // Appends every field of `other`, left-joined on `onSql`; those fields may be empty.
    ViewBuilder& leftJoin(const db::TableDef& other, std::string onSql);
    // Renames one column, given as "<table>.<field>" in lower case.
    ViewBuilder& renames(const std::string& tableDotField, std::string columnName);

    // Throws std::logic_error when a setting names a field the tables do not have.
    db::ViewDef build() const;

private:
    const db::FieldDef& baseField(const std::string& field) const;
    void setParameter(db::ViewParamDef::Source source, std::string name, std::string alias,
                      const std::string& field, const std::string& comparison);
    void appendColumns(db::ViewDef& view, const db::TableDef& table, const std::vector<std::string>& fields,
                       bool nullable) const;

    std::string container_;
    const db::TableDef& table_;
    const db::TableDef* joined_ = nullptr;
    std::string joinOn_;
    std::string viewName_;
    std::string openAlias_;
    std::vector<std::string> fields_;
    std::string where_;
    std::string orderBy_;
    db::ViewParamDef param_;
    bool sendUpdates_ = false;
    bool allUpdatable_ = false;
    bool namesUpdateTable_ = true;
    std::vector<std::string> keys_;
    std::map<std::string, db::FieldDef> declared_;
    std::map<std::string, std::string> renames_;
};

}  // namespace orlex::data
