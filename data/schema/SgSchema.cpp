// The voucher template container: templates, their lines, the amount sources and the
// template code register, with their views.
#include "data/Containers.h"

#include "data/schema/SchemaHelpers.h"

namespace orlex::data {

using db::FieldDef;
using db::TagPart;

namespace {

// Describes the sg container as data. tables() lists the table definitions with their fields and
// index tags, and sgContainer() passes that list to containerOf with a callback that builds the
// views on top of it. MODEL_SV is a read view filtered by a start key, while MODEL_V and MODELI_V
// write back by key fields. MODELI_V takes its parameter from the current row of the cursor
// model_v, so that header has to be open when the lines are fetched.
std::vector<db::TableDef> tables() {
    return {
        {"TSEQNO",
         {
             FieldDef::C("modelno", 5),
             FieldDef::C("outpseqno", 10),
             FieldDef::C("outbseqno", 10),
             FieldDef::C("inpseqno", 10),
             FieldDef::C("inpbseqno", 10),
             FieldDef::C("cashiseqno", 10),
             FieldDef::C("cashoseqno", 10),
             FieldDef::C("chkiseqno", 10),
             FieldDef::C("chkoseqno", 10),
         },
         {}},
        {"MODELI",
         {
             FieldDef::C("modelno", 5),
             FieldDef::N("line_no", 5, 0),
             FieldDef::C("itemno", 8),
             FieldDef::N("dbno1", 2, 0),
             FieldDef::N("dbno2", 2, 0),
             FieldDef::L("smark"),
         },
         {
             tag("modelin", {TagPart::F("modelno"), TagPart::Str("line_no", 5, 0)}),
         }},
        {"MODEL",
         {
             FieldDef::C("modelno", 5),
             FieldDef::C("mname", 40),
         },
         {
             tag("modeln", {TagPart::F("modelno")}),
         }},
        {"DBSOURCE",
         {
             FieldDef::N("dbno", 2, 0),
             FieldDef::C("sname", 10),
             FieldDef::C("memo", 40),
         },
         {}},
    };
}

}  // namespace

// The builder test compares the reported steps literally, so moving a table or view in these lists
// changes its expected sequence. In MODELI_V the condition becomes modelno = :modelno, which
// leaves line_no to settle the row order.
db::ContainerDef sgContainer() {
    return containerOf("sg", tables(), [](const ViewStart& view) -> std::vector<db::ViewDef> {
        return {
            view("model", "MODEL_SV").fromStartKey("modelno").orderBy("modelno").build(),
            view("model", "MODEL_V").orderBy("modelno").sendsUpdates({"modelno"}).build(),
            view("modeli", "MODELI_V").linesOf("model_v", "modelno").orderBy("modelno, line_no")
                .sendsUpdates({"modelno", "line_no"}).build(),
        };
    });
}

}  // namespace orlex::data
