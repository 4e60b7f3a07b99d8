// The view groups of the asset container, each in builder order, over tables already defined.
#pragma once

#include "platform/db/Schema.h"

#include <vector>

namespace orlex::data {

// Masters and the register.
std::vector<db::ViewDef> asMasterViews(const std::vector<db::TableDef>& tables);
// Postings, transfers, movements and plans: header and line pairs.
std::vector<db::ViewDef> asDocumentViews(const std::vector<db::TableDef>& tables);
// Pick views of slips and plans, users and rights, classifications, plan look-ups.
std::vector<db::ViewDef> asPickViews(const std::vector<db::TableDef>& tables);
// Tracking slips, department shares, depreciation transfer and bulletin.
std::vector<db::ViewDef> asTrackingViews(const std::vector<db::TableDef>& tables);

}  // namespace orlex::data
