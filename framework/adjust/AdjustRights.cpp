// The adjust buttons' rights test.
#include "framework/adjust/AdjustRights.h"

#include "framework/stdforms.h"

namespace orlex::framework {

bool AdjustRights::permits(const stdforms& form) {
    if (form.state().getmark(111, 1) == QStringLiteral("1")) return false;
    if (!form.rightsControl()) return true;
    const QString& rights = form.pUserright;
    return rights.size() < kRightsPosition || rights.at(kRightsPosition - 1) != QLatin1Char('0');
}

}  // namespace orlex::framework
