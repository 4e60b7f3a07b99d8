// The mail procedures as the forms call them: a new message in the workstation's mail
// client, and a finished message sent straight to the SMTP server named in the settings.
// The SMTP account's password comes from the settings store and is never shown or logged.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "core/common/Outcome.h"
#include "platform/db/DataSession.h"
#include "platform/host/ProgramLauncher.h"
#include "platform/office/SmtpSender.h"
#include "platform/office/SmtpSettings.h"
#include "platform/ui/UiServices.h"

namespace orlex::core {

class MailProcedures {
public:
    // Settings-store variables of the direct sender (kept by the settings file).
    static constexpr auto kSmtpServer = "_xsmtpserver";
    static constexpr auto kSmtpPort = "_xsmtpport";            // number or text; default 465
    static constexpr auto kSmtpSecurity = "_xsmtpsecurity";    // "TLS" (default), "STARTTLS", "NONE"
    static constexpr auto kSmtpAccount = "_xsmtpaccount";
    static constexpr auto kSmtpPassword = "_xsmtppassword";

    using SmtpSend = std::function<office::SmtpOutcome(
        const office::SmtpSettings&, const std::string& sender, const std::string& recipient,
        const std::string& subject, const std::string& body, const std::string& attachments,
        const std::optional<std::string>& account, const std::optional<std::string>& password)>;

    // `session` may be null (no alias to restore). `send` defaults to the SMTP sender.
    MailProcedures(AppState& state, Messages& messages, const ui::UiServices& services,
                   host::ProgramLauncher& launcher, db::DataSession* session, SmtpSend send = {});

    // Opens the mail client's message window. The current folder and the selected alias
    // are the same afterwards, whatever the client did; a failure comes back with the
    // text the caller shows.
    Outcome kvmail(const QString& address, const QString& subject, const QString& text,
                   const QString& attachment);
    // What every caller of kvmail does: call it and show the failure as a warning.
    void openMailWindow(const QString& address, const QString& subject = {}, const QString& text = {},
                        const QString& attachment = {});

    // Sends one message and tells the user the outcome; always true. Without an account
    // the settings' account and password sign in.
    bool SendMailByGmail(const QString& sender, const QString& recipient, const QString& subject,
                         const QString& body, const QString& attachments,
                         const std::optional<QString>& account = std::nullopt,
                         const std::optional<QString>& password = std::nullopt);

    // The direct sender's settings as the settings store holds them.
    static office::SmtpSettings smtpSettings(const AppState& state);

private:
    AppState& state_;
    Messages& messages_;
    ui::UiServices services_;
    host::ProgramLauncher& launcher_;
    db::DataSession* session_;
    SmtpSend send_;
};

}  // namespace orlex::core
