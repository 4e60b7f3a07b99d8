// The adjust buttons' rights test.
#include "framework/adjust/AdjustRights.h"

#include "core/common/RightsGuard.h"
#include "framework/stdforms.h"

namespace orlex::framework {

bool AdjustRights::permits(const stdforms& form) {
    if (form.state().getmark(111, 1) == QStringLiteral("1")) return false;
    if (!form.rightsControl()) return true;
    return core::RightsGuard::granted(form.pUserright, kRightsPosition);
}

}  // namespace orlex::framework
