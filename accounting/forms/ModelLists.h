// The entry model lists: the pick list seekmodel, the query's result list lookmodel and
// the browse window lookmodelbrs (both hand their choice to cModelno), and the opening
// by name of the model query and print windows.
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"
#include "framework/print/PrintSetterServices.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::accounting {

framework::PickListDeclaration seekmodel();
framework::PickListDeclaration lookmodel(core::AppState& state);
framework::PickListDeclaration lookmodelbrs(core::AppState& state);

void registerModelWindows(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                          const framework::PrintSetterServices& printing);

}  // namespace orlex::accounting
