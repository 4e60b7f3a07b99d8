// The modal windows of the reference data that forms open by name through the dialog
// services: the supplier query supssfmt, the address picker getaddr and the supplier
// print psup, each in the data session of the form set that opens it.
#pragma once

#include "framework/FormEnvironment.h"
#include "framework/print/PrintSetterServices.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::reference {

void registerReferenceDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment,
                              const framework::PrintSetterServices& printing);

}  // namespace orlex::reference
