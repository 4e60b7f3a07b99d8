// What a hot zone click does: the zone rights decide, and the form opens with its pair,
// without it, or the refusal is shown and nothing opens. The zone does not ask whether
// its form is open already; a second copy opens.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "core/common/Messages.h"
#include "core/common/ZoneRights.h"

namespace orlex::shell::home {

class HotZoneRouter {
public:
    using Open = std::function<void(const QString& form, std::optional<std::pair<int, int>> pair)>;

    HotZoneRouter(const core::AppState& state, core::Messages& messages, Open open)
        : rights_(state), messages_(messages), open_(std::move(open)) {}

    // True when the form was handed on to be opened.
    bool click(const QString& form, int menu, int bar) {
        switch (rights_.route(menu, bar)) {
        case core::ZoneRights::Route::WithoutPair:
            if (open_) open_(form, std::nullopt);
            return true;
        case core::ZoneRights::Route::WithPair:
            if (open_) open_(form, std::make_pair(menu, bar));
            return true;
        case core::ZoneRights::Route::Refused: break;
        }
        messages_.msgbox(core::ZoneRights::kRefusal);
        return false;
    }

private:
    core::ZoneRights rights_;
    core::Messages& messages_;
    Open open_;
};

}  // namespace orlex::shell::home
