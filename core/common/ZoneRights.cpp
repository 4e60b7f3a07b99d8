// Rights control first, then the cell's first character.
#include "core/common/ZoneRights.h"

namespace orlex::core {

ZoneRights::Route ZoneRights::route(int menu, int bar) const {
    if (!RightsGuard(state_).rightsControl()) return Route::WithoutPair;
    return state_._xur.cell(menu, bar).startsWith(QLatin1Char('1')) ? Route::WithPair : Route::Refused;
}

}  // namespace orlex::core
