// The tick-list pickers condsel "資產狀況選取視窗" (asset conditions) and astkindsel
// "資產類別選取視窗" (asset categories), and the "輸入" side of their protocol: the caller
// empties its result variable, builds the selection table (a free table from tempfile("F")
// with every row ticked), opens the picker through the pick-list service and removes the
// table again. Confirm hands back each ticked code at its full width plus ","; cancel
// (and any other close) leaves the result empty.
#pragma once

#include <QString>

#include "framework/PickListDeclaration.h"

namespace orlex::core { struct AppState; }
namespace orlex::ui { class RegisteredPickLists; }
namespace orlex::framework { class stdforms; struct FormEnvironment; }

namespace orlex::reports {

// condsel also leaves its answer in the program-wide cCondno.
framework::PickListDeclaration condsel(core::AppState& state);
framework::PickListDeclaration astkindsel();

// The caller's side: the answer (also left in state().cCondno).
QString pickConditions(framework::stdforms& caller);
// The caller's side: the answer, also left in the caller's cKindno.
QString pickKinds(framework::stdforms& caller, QString& cKindno);

void registerReportLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::reports
