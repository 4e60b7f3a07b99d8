// Runs the maintenance console window modally for the start-up's console marker.
#pragma once

#include "core/common/Messages.h"
#include "core/common/StartupFacilities.h"
#include "platform/ui/UiServices.h"

namespace orlex::shell {

class ConsoleWindowRunner final : public core::MaintenanceConsole {
public:
    ConsoleWindowRunner(core::Messages& messages, const ui::UiServices& services)
        : messages_(messages), services_(services) {}
    void run(core::AppState& state) override;

private:
    core::Messages& messages_;
    ui::UiServices services_;
};

}  // namespace orlex::shell
