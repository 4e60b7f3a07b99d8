// The windows of the data transfer hub opened by name: as modal dialogs of the hub (its
// buttons, without a rights pair; the amortisation import's help) and as windows of the
// program's form registry (the home form's zones).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "framework/FormEnvironment.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::maintenance {

// "assetin", "supin", "aspricein" and "aspindoc".
const QStringList& dataTransferWindowNames();
// Runs the window of that name modally; false for another name.
bool runImportWindow(const QString& name, const framework::FormEnvironment& environment, const QVariantList& arguments = {});
void registerDataTransferDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

}  // namespace orlex::maintenance
