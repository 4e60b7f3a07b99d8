// Pick views of the value, transfer, movement and reduction slips and of the plans, the
// user and rights views, the classification views and the two plan look-ups of the value
// change slip.
#include "data/schema/AsViews.h"

#include "data/schema/SchemaHelpers.h"
#include "data/schema/ViewBuilder.h"

namespace orlex::data {

std::vector<db::ViewDef> asPickViews(const std::vector<db::TableDef>& tables) {
    auto view = [&](const char* table, const char* name) { return ViewBuilder("as", tableNamed(tables, table), name); };
    return {
        view("asidpri", "ASIDPRI_SV").fromStartKey("tradeno").orderBy("tradeno").namesNoUpdateTable().build(),
        view("astran", "ASTRAN_SV").fromStartKey("tradeno").orderBy("tradeno").marksUpdatable().build(),
        view("asmove", "ASMOVE_SV").fromStartKey("tradeno").orderBy("tradeno").marksUpdatable().build(),
        view("desset", "DESSET_SV").fromStartKey("tradeno").orderBy("tradeno").build(),
        view("asprice", "ASPRICE_SV").fromStartKey("astno").orderBy("astno").build(),
        view("usermark", "USERMARK_V").orderBy("logno").sendsUpdates({"logno"}).build(),
        view("useritem", "USERITEM_V").linesOf("usermark_v", "logno").orderBy("logno, funno")
            .sendsUpdates({"logno", "funno"}).build(),
        // Users come in the order they were added, not by code.
        view("usermark", "USERMARK_SV").fromStartKey("logno").marksUpdatable().build(),
        view("asno", "ASNO_V").orderBy("asfixno").build(),
        view("asno", "ASNO_SV").fromStartKey("asfixno").orderBy("asfixno").build(),
        view("asprice", "ASPRICE_LV").linesOf("asidpri", "astno").build(),
        view("aspitem", "ASPITEM_LV").linesOf("asidpri", "astno").orderBy("secno").marksUpdatable().build(),
    };
}

}  // namespace orlex::data
