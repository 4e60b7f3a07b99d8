// Editing and pick views of the category, custodian, condition and reason masters and of
// the register. Custodian codes are five bytes wide in both custodian views.
#include "data/schema/AsViews.h"

#include "data/schema/SchemaHelpers.h"
#include "data/schema/ViewBuilder.h"

namespace orlex::data {

// Each master gets an editing view and a pick view over the same table, all begun through one
// lambda that finds the table by name. The pick views begin from a start key, while the editing
// views name the field their updates go by. A table name that is not in the list throws
// std::logic_error, so no container comes out of a misspelt one.
std::vector<db::ViewDef> asMasterViews(const std::vector<db::TableDef>& tables) {
    auto view = [&](const char* table, const char* name) { return ViewBuilder("as", tableNamed(tables, table), name); };
    // One definition serves both custodian views, so a change of width here reaches them together.
    const auto custodianCode = db::FieldDef::C("keeperno", 5);
    // REASON_V sorts and updates by line_no, but REASON_SV picks by reasno.
    return {
        view("astkind", "ASTKIND_V").orderBy("kindno").sendsUpdates({"kindno"}).build(),
        view("astkind", "ASTKIND_SV").fromStartKey("kindno").orderBy("kindno").marksUpdatable().build(),
        view("keeper", "KEEPER_V").orderBy("keeperno").sendsUpdates({"keeperno"})
            .declares("keeperno", custodianCode).build(),
        view("keeper", "KEEPER_SV").fromStartKey("keeperno").orderBy("keeperno").marksUpdatable()
            .declares("keeperno", custodianCode).build(),
        view("usecond", "USECOND_V").orderBy("condno").sendsUpdates({"condno"}).build(),
        view("reason", "REASON_V").orderBy("line_no").sendsUpdates({"line_no"}).build(),
        view("asset", "ASSET_V").orderBy("astno").sendsUpdates({"astno"}).build(),
        view("asset", "ASSET_SV").fromStartKey("astno").orderBy("astno").marksUpdatable().build(),
        view("reason", "REASON_SV").onlyFields({"reasno", "reasname"}).fromStartKey("reasno").orderBy("reasno")
            .namesNoUpdateTable().build(),
        view("usecond", "USECOND_SV").fromStartKey("condno").orderBy("condno").marksUpdatable().build(),
    };
}

}  // namespace orlex::data
