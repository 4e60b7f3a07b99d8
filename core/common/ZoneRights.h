// The one rights decision of the hot zones of the home form and the picture map: open
// the zone's form without its pair, with it, or refuse. Rights fail closed, as the menu
// bar's: under rights control a cell that no rights row filled refuses.
#pragma once

#include <QString>

#include "core/common/RightsGuard.h"

namespace orlex::core {

class ZoneRights {
public:
    enum class Route { WithoutPair, WithPair, Refused };

    static inline const QString kRefusal = QStringLiteral("S 使用權限不足,不可使用此功能");

    explicit ZoneRights(const AppState& state) : state_(state) {}

    // Without rights control every zone opens its form without a pair; under it only a
    // cell whose first character is "1" opens the form with (menu, bar).
    Route route(int menu, int bar) const;

private:
    const AppState& state_;
};

}  // namespace orlex::core
