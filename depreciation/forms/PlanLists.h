// The plan list windows: the query's result list lookasprice, the browse window
// lookaspricebrs over the plan form's browse cursor, and lookaspitem (schedule rows,
// opened by no window). Each hands its choice to the program-wide variable it serves.
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::depreciation {

// The plan pick list: the asset number with its asset's name, category and entry date.
framework::PickListDeclaration seekasprice(db::DataSession& session);
framework::PickListDeclaration lookasprice(core::AppState& state);
framework::PickListDeclaration lookaspricebrs(db::DataSession& session, core::AppState& state);
framework::PickListDeclaration lookaspitem(core::AppState& state);

void registerPlanLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::depreciation
