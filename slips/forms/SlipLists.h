// The list windows of the four value and movement slips, each family declared once and
// its members from a table: the pick lists behind the slip-number fields (seekdesset ...),
// the query windows' result lists (lookdesset ...) and the browse windows over the cursor
// a slip form builds (lookdessetbrs ...). Registered in the desktop pick lists with the
// slips' query and print windows.
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"
#include "framework/print/PrintSetterServices.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::slips {

// `name` is a slip list's window name; an unknown name gives an empty declaration.
framework::PickListDeclaration slipList(const QString& name, db::DataSession& session, core::AppState& state);

void registerSlipWindows(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                         const framework::PrintSetterServices& printing);

}  // namespace orlex::slips
