// Declaration and opening of the phrase list.
#include "framework/adjust/lookphrase.h"

#include "framework/PickListForm.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::framework {

// Describes the phrase list once, in a static built on first call, and gives that same declaration
// to the pick list opener both for a direct opening and for registration.
const PickListDeclaration& lookphrase::declaration() {
    static const PickListDeclaration declared = [] {
        PickListDeclaration d;
        d.name = kName;
        d.caption = QStringLiteral("片語參考檔查詢視窗");
        d.family = PickListDeclaration::Family::Phrase;
        d.columns = {{QStringLiteral("phrasename"), QStringLiteral("片      語       內        容")},
                     {QStringLiteral("phraseno"), QStringLiteral("片語代號")}};
        return d;
    }();
    return declared;
}

QString lookphrase::open(const ui::PickRequest& request, const FormEnvironment& environment) {
    return PickListForm::opener(environment, declaration())(request);
}

void lookphrase::registerIn(ui::RegisteredPickLists& lists, const FormEnvironment& environment) {
    // Registered under the name the declaration carries, so both stay in step through kName.
    lists.add(kName, PickListForm::opener(environment, declaration()));
}

}  // namespace orlex::framework
