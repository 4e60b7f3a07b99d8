// The asset container: the three table groups put in builder order, then the views.
#include "data/Containers.h"

#include "data/schema/AsTables.h"
#include "data/schema/AsViews.h"
#include "data/schema/SchemaHelpers.h"

namespace orlex::data {

namespace {

// Tables from the three groups go into one pool, are copied out in the order of this list, and the
// four view groups are then built from the finished table list. The list decides membership as
// well as order: a pooled table it leaves out never reaches the container, and a listed name with
// no table throws.
const char* const kTableOrder[] = {
    "ASTKIND",  "KEEPER",    "USECOND",   "REASON",    "ASSET",      "DESSET",     "ASIDPRI",  "ASMOVE",
    "ASMITEM",  "ASTRAN",    "ASTITEM",   "ASDEP",     "ASPITEM",    "ASSEQNO",    "ASPRICE",  "ASDPITEM",
    "USERMARK", "USERITEM",  "ASNO",      "ASFSEQNO2", "ASFSEQNO1",  "AS_BROUT",   "AS_BROITEM", "AS_BKIN",
    "AS_BKIITEM", "AS_RISK", "AS_ASFIX",  "CHKAS",     "CHKAITEM",   "DEPTDRATE",  "DPDITEM",  "ASTAITEM",
    "ASTACC",   "ACCITEM",   "SEQNOASC",  "CR_PUBMSG",
};

void append(std::vector<db::ViewDef>& to, std::vector<db::ViewDef> views) {
    for (auto& v : views) to.push_back(std::move(v));
}

}  // namespace

db::ContainerDef asContainer() {
    std::vector<db::TableDef> pool = asRegisterTables();
    for (auto& t : asSlipTables()) pool.push_back(std::move(t));
    for (auto& t : asTrackingTables()) pool.push_back(std::move(t));

    db::ContainerDef container;
    container.name = "as";
    container.schemaVersion = kSchemaVersion;
    for (const char* name : kTableOrder) container.tables.push_back(tableNamed(pool, name));
    // The views look their tables up by name in container.tables, so that list must be complete
    // before the first view group is built.
    append(container.views, asMasterViews(container.tables));
    append(container.views, asDocumentViews(container.tables));
    append(container.views, asPickViews(container.tables));
    append(container.views, asTrackingViews(container.tables));
    return container;
}

}  // namespace orlex::data
