// A new message in the workstation's mail client, filled with what the caller gives,
// for the user to finish and send there.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/host/HostResult.h"
#include "platform/host/ProgramLauncher.h"

namespace orlex::office {

struct MailClientCommand {
    QString program;
    QStringList arguments;
};

// The failure text the callers of kvmail show (kind W).
inline constexpr const char* kMailClientIncomplete = "電子郵件服務程式未安裝完整,請洽硬體資訊人員";

// The command that opens the message: xdg-email with --subject, --body and --attach
// for the fields that are not blank and the address as a mailto: address; without
// xdg-email, the mailto: address (with subject and body) through xdg-open. Nullopt
// when neither program exists.
std::optional<MailClientCommand> mailClientCommand(const host::ProgramLauncher& launcher, const QString& address,
                                                   const QString& subject, const QString& text,
                                                   const QString& attachment);

// Opens the message window, waiting a moment for the opener's result; the failure (no
// mail client, the program did not start or ended with an error) comes back with
// kMailClientIncomplete as its message.
host::HostResult kvmail(host::ProgramLauncher& launcher, const QString& address, const QString& subject,
                        const QString& text, const QString& attachment);

}  // namespace orlex::office
