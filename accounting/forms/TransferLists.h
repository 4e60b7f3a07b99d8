// The list windows of the transfer slips: the pick lists seekastacc and seekastk, the
// query's result list lookastacc and the browse window lookastaccbrs, and the opening by
// name of the query, print and help windows the transfer form uses.
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"
#include "framework/print/PrintSetterServices.h"
#include "platform/text/DateFunctions.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::accounting {

framework::PickListDeclaration seekastacc();
framework::PickListDeclaration seekastk();
// Both hand their choice to cAstaccno: the result list the first ten characters of the
// number ("NOSHOW" and four blanks on cancel), the browse window the number (a cancel
// leaves it as it was).
framework::PickListDeclaration lookastacc(core::AppState& state);
framework::PickListDeclaration lookastaccbrs(core::AppState& state);

void registerTransferWindows(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                             const framework::PrintSetterServices& printing);

}  // namespace orlex::accounting
