// The imports of the data transfer hub opened by name: as modal dialogs of the hub (its
// buttons, without a rights pair) and as windows of the program's form registry (the
// home form's zones).
#pragma once

#include <QString>
#include <QVariantList>

#include "framework/FormEnvironment.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::maintenance {

// Runs "assetin" or "supin" modally; false for another name.
bool runImportWindow(const QString& name, const framework::FormEnvironment& environment, const QVariantList& arguments = {});
void registerDataTransferDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::maintenance
