// Definitions of the four containers: every table with its fields, tags and primary key,
// and every named view, each in the order its builder creates them.
#pragma once

#include "platform/db/Schema.h"

namespace orlex::data {

// Recorded in each container's catalog; raise it when a definition changes.
inline constexpr int kSchemaVersion = 1;

db::ContainerDef asContainer();  // assets, slips, plans, users, counters, bulletin
db::ContainerDef stContainer();  // suppliers, address tree, phrases
db::ContainerDef gaContainer();  // departments, companies, chart of accounts, vouchers
db::ContainerDef sgContainer();  // voucher entry templates

}  // namespace orlex::data
