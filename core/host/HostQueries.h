// The host queries and desktop helpers as the forms call them: a host's address with
// its warning, the error display, the database server list with its status text, the
// desktop shortcut and the captions of the edit menu in the program's language.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/Outcome.h"
#include "platform/host/EditMenu.h"
#include "platform/host/HostResolver.h"
#include "platform/host/SystemFacts.h"
#include "platform/ui/UiServices.h"

namespace orlex::core {

class HostQueries {
public:
    HostQueries(const AppState& state, Messages& messages, const ui::UiServices& services)
        : state_(state), messages_(messages), services_(services) {}

    // The dotted IPv4 address of the host (default: this workstation's name, the network
    // identity before its "#"), or "0.0.0.0, " and the reason after the warning is shown.
    QString GetHostIP(const std::optional<QString>& hostName = std::nullopt,
                      const host::HostResolver& resolver = host::systemResolver());
    // Shows the five lines of the error display in the status window, waiting for a key.
    void errHandler(long long errorNumber, const QString& message, const QString& failingLine,
                    const QString& program, long long lineNumber);
    // The database servers the workstation sees (one empty element when none), with the
    // status text shown while it searches.
    QStringList GetSQLServersList(const host::SystemFacts& facts = host::systemFacts());
    // A launcher on the user's desktop; the description follows the program's language.
    Outcome genlnk(const QString& name, const QString& target, const QString& iconLocation,
                   const QString& workingFolder);
    // Caption of one edit-menu entry in the program's language.
    QString editMenuCaption(const host::EditMenuEntry& entry) const;

private:
    QString workstationName() const;
    const AppState& state_;
    Messages& messages_;
    ui::UiServices services_;
};

}  // namespace orlex::core
