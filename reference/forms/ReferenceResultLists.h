// The result and browse lists of the reference data: lookasno (classifications a name
// found), looksup (suppliers a phone, name or address found) and looksupbrs (the
// supplier browse window with its six sort fields and quick search).
#pragma once

#include <QList>

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::reference {

// Registers the result and browse lists of the reference data (the code pick lists are
// the framework's pick-list table's).
void registerReferenceLists(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment);

const framework::PickListDeclaration& lookasno();
const framework::PickListDeclaration& looksup();
const framework::PickListDeclaration& looksupbrs();
QList<framework::PickListDeclaration> referenceResultLists();

// The payment text of a supplier row: "貨到" for kind 1, else "月結", the days, "天期票".
QString paymentText(int paytype, const QString& payday);

}  // namespace orlex::reference
