// Rights look-ups in the matrix.
#include "core/common/RightsGuard.h"

namespace orlex::core {

// Both look-ups leave the matrix unread without rights control; under it an empty cell skips the
// bar in one and gives ten zeros in the other.
bool RightsGuard::isgetright(int menu, int bar) const {
    if (!rightsControl()) return false;
    const QString cell = state_._xur.cell(menu, bar);
    return !granted(cell, 1);
}

QString RightsGuard::formRights(int menu, int bar) const {
    if (!rightsControl()) return kAllRights;
    const QString cell = state_._xur.cell(menu, bar);
    return cell.isEmpty() ? kNoRights : cell;
}

}  // namespace orlex::core
