// The four fax steps as the forms call them: the status of each step is read from
// npassokmark, and the two refusals (no document, no fax number) are shown to the user.
// The fax command comes from the settings store; without one, connecting fails (-1).
#pragma once

#include <QString>
#include <optional>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/office/FaxSession.h"
#include "platform/ui/UiServices.h"

namespace orlex::core {

class FaxProcedures {
public:
    // Settings-store variable naming the fax command (e.g. "sendfax").
    static constexpr auto kFaxCommand = "_xfaxcommand";

    FaxProcedures(const AppState& state, Messages& messages, const ui::UiServices& services,
                  host::ProgramLauncher& launcher);

    // Without a server name, this workstation's network identity (its first word is used).
    void MSFaxon(const std::optional<QString>& serverName = std::nullopt);
    void MSFaxSetdoc(const QString& path = {});
    void MSFaxsend(const QString& recipient, const std::optional<QString>& faxNumber = std::nullopt,
                   const QString& senderName = {}, const QString& senderFaxNumber = {});
    void MSFaxoff() { session_.MSFaxoff(); }

    int npassokmark() const { return session_.npassokmark(); }
    int njobno() const { return session_.njobno(); }

private:
    void showRefusal();
    Messages& messages_;
    ui::UiServices services_;
    office::FaxSession session_;
};

}  // namespace orlex::core
