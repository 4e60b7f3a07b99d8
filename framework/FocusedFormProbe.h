// Reads a control's property on the form that has the keyboard focus, for the procedure
// scripts call as isSenabled: the path names the control as the form set's members are
// named ("Cmdmenu1.Newbtn") and ends in the property ("Enabled", any case).
#pragma once

#include "core/common/ActiveFormProbe.h"

namespace orlex::framework {

class stdforms;

class FocusedFormProbe final : public core::ActiveFormProbe {
public:
    std::optional<bool> flag(const QString& path) const override;

    // The form set whose window holds the focus widget; nullptr when none does.
    static stdforms* focusedFormSet();
};

}  // namespace orlex::framework
