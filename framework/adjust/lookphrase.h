// The phrase list window "片語參考檔查詢視窗" that the entry fields' phrase picker opens
// over the phrase cursor it selected: phrase text and phrase number, choosing either
// column hands back the phrase text trimmed, cancel hands back "NOSHOW".
#pragma once

#include <QString>

#include "framework/FormEnvironment.h"
#include "framework/PickListDeclaration.h"
#include "platform/ui/forms/PickRequest.h"

namespace orlex::ui { class RegisteredPickLists; }

namespace orlex::framework {

class lookphrase {
public:
    static inline const QString kName = QStringLiteral("lookphrase");

    static const PickListDeclaration& declaration();
    // Opens the list modally in the data session of the form set that asked for it
    // (request.caller), else in `environment`'s; lists that session's selected cursor.
    static QString open(const ui::PickRequest& request, const FormEnvironment& environment);
    // Makes the list the answer to the picks of "lookphrase".
    static void registerIn(ui::RegisteredPickLists& lists, const FormEnvironment& environment);
};

}  // namespace orlex::framework
