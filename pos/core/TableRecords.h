// The dining-table records of a table host: the table-row layout of `tstable` (one row
// per table), the area-row layout (one row per area with a column group per table), the
// areas, the table orders and the point-of-sale users, as the engine defines them
// locally. The server tables hold the same columns under their own names.
#pragma once

#include <string>

#include "platform/db/Schema.h"

namespace orlex::pos {

db::TableDef tableRowDef();                 // TSTABLE, table-row layout
db::TableDef areaRowDef(int tableGroups);   // TSTABLE, area-row layout: ttime<n>, tmqty<n>, tamo<n>, tabcolor<n>
db::TableDef areaDef();                     // TSAREA
db::TableDef tableOrderDef();               // TOUTP
db::TableDef userMarkDef();                 // PSUSERMARK
db::ViewDef tableSetupViewDef();            // TSTABLE_V: the tables of the shown area (:pnowareano)

// Server names: st_tstable, ts_tstable (area-row), st_tsarea, st_toutp, ts_usermark.
std::string serverTableOf(const std::string& localName, bool areaRows = false);

}  // namespace orlex::pos
