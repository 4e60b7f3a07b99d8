// The posting slip's list windows: the pick list seekasdep, the query's result list
// lookasdep and the browse window lookasdepbrs over the slip's browse cursor; the
// condition picker condsel of the batch amortisation (and the allocation report).
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::depreciation {

framework::PickListDeclaration seekasdep(db::DataSession& session);
framework::PickListDeclaration lookasdep(db::DataSession& session, core::AppState& state);
framework::PickListDeclaration lookasdepbrs(core::AppState& state);

void registerPostingLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::depreciation
