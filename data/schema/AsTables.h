// The table groups of the asset container; AsSchema puts them in builder order.
#pragma once

#include "platform/db/Schema.h"

#include <vector>

namespace orlex::data {

// Register, masters, counters, users and rights.
std::vector<db::TableDef> asRegisterTables();
// Value and movement slips, depreciation plans and postings.
std::vector<db::TableDef> asSlipTables();
// Tracking slips, department shares, transfer to accounting and bulletin.
std::vector<db::TableDef> asTrackingTables();

}  // namespace orlex::data
