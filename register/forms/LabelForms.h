// The label and barcode windows as the program opens them: the two print windows by
// name with their rights pair, and the copies list and barcode settings as modal
// windows over their caller's session.
#pragma once

#include <QVariantList>

#include "framework/FormEnvironment.h"
#include "framework/adjust/AdjustServices.h"
#include "framework/print/PrintSetterServices.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::assets {

void registerLabelDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

// Opens plabelc modally in a session of its own.
void openLabelWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                     const QVariantList& arguments);
// Opens pasbarcode modally in a session of its own; `adjust` edits its site script.
void openBarcodeWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                       const framework::AdjustServices& adjust, const QVariantList& arguments);

}  // namespace orlex::assets
