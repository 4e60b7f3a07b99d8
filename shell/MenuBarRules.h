// When a menu bar is greyed: while its form is open, or when the rights guard refuses
// its pair. Evaluated each time a pad opens, so rights loaded after the menu was built
// take effect.
#pragma once

#include "core/common/OpenFormRegistry.h"
#include "core/common/RightsGuard.h"
#include "shell/MenuTable.h"

namespace orlex::shell {

class MenuBarRules {
public:
    MenuBarRules(const core::RightsGuard& rights, const core::OpenFormRegistry& openForms)
        : rights_(rights), openForms_(openForms) {}

    // Bars without a skip test (help, About, exit) are never greyed.
    bool isSkipped(const MenuBarEntry& bar) const {
        if (!bar.skipTested()) return false;
        return openForms_.isnullobj(bar.formName + QStringLiteral(".form1.name")) ||
               rights_.isgetright(bar.menu, bar.bar);
    }

private:
    const core::RightsGuard& rights_;
    const core::OpenFormRegistry& openForms_;
};

}  // namespace orlex::shell
