// Opens a modal window of the program by name through the form set's dialog services
// (list windows, query windows, pickers): the window works in the caller's data session
// and its answer comes back as text. Tests answer it through the scripted dialog service.
#pragma once

#include <QString>

#include "framework/stdforms.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/PickListService.h"

namespace orlex::framework {

inline QString openDialog(stdforms& caller, const QString& name, const QString& startValue = QString()) {
    const auto* dialogs = caller.environment().ui.dialogs;
    if (!dialogs || !dialogs->picks) return ui::noShow();
    return dialogs->picks->pick(ui::PickRequest{name, startValue, 5, 20, &caller, {}});
}

}  // namespace orlex::framework
