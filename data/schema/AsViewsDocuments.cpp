// Header and line views of the posting, transfer and movement slips and of the plans,
// the posting slip pick view, and the schedule rows joined with their assets.
#include "data/schema/AsViews.h"

#include "data/schema/SchemaHelpers.h"
#include "data/schema/ViewBuilder.h"

namespace orlex::data {

std::vector<db::ViewDef> asDocumentViews(const std::vector<db::TableDef>& tables) {
    auto view = [&](const char* table, const char* name) { return ViewBuilder("as", tableNamed(tables, table), name); };
    return {
        view("asdep", "ASDEP_V").orderBy("tradeno").sendsUpdates({"tradeno"}).build(),
        view("asdpitem", "ASDPITEM_V").linesOf("asdep_v", "tradeno").orderBy("line_no")
            .sendsUpdates({"line_no", "tradeno"}).build(),
        view("astran", "ASTRAN_V").orderBy("tradeno").sendsUpdates({"tradeno"}).build(),
        view("astitem", "ASTITEM_V").linesOf("astran_v", "tradeno").orderBy("line_no, tradeno")
            .sendsUpdates({"line_no", "tradeno"}).build(),
        view("asmove", "ASMOVE_V").orderBy("tradeno").sendsUpdates({"tradeno"}).build(),
        view("asmitem", "ASMITEM_V").linesOf("asmove_v", "tradeno").orderBy("line_no, tradeno")
            .sendsUpdates({"line_no", "tradeno"}).build(),
        view("asprice", "ASPRICE_V").orderBy("astno").sendsUpdates({"astno"}).build(),
        // The plan form walks a plan's periods top to bottom, so they come in period order.
        view("aspitem", "ASPITEM_V").linesOf("asprice_v", "astno").orderBy("astno, secno")
            .sendsUpdates({"astno", "secno"}).build(),
        view("aspitem", "ASPIAST_V").leftJoin(tableNamed(tables, "asset"), "aspitem.astno = asset.astno")
            .renames("aspitem.astno", "astno_a").renames("asset.astno", "astno_b").namesNoUpdateTable().build(),
        view("asdep", "ASDEP_SV").fromStartKey("tradeno").orderBy("tradeno").build(),
    };
}

}  // namespace orlex::data
