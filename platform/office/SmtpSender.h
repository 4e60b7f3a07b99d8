// Sends a finished message with attachments straight to an SMTP server over TLS,
// and says whether the server really accepted it.
#pragma once

#include <optional>
#include <string>

#include "platform/office/SmtpSettings.h"

namespace orlex::office {

struct SmtpOutcome {
    bool sent = false;
    int errorNumber = 0;   // the transport's error code, or -1 for a refused input
    int errorStep = 0;     // 1 settings, 2 message, 3 attachments, 4 sending
    std::string errorMessage;

    // What the caller shows: title "傳送成功" with "郵件已傳送成功至", CR and the
    // recipient (information icon), or title "傳送失敗" with the three labelled lines
    // (stop icon). No password ever appears in these texts.
    std::string title() const { return sent ? "傳送成功" : "傳送失敗"; }
    std::string text(const std::string& recipient) const;
};

// Sends from `sender` to `recipient` with a blind copy to `sender`. `attachments` is
// empty, one path or paths separated by ";": paths are used as they stand, an empty
// element or a missing file is skipped. Without `account` the settings' default
// account and password sign in.
SmtpOutcome SendMailByGmail(const SmtpSettings& settings, const std::string& sender, const std::string& recipient,
                            const std::string& subject, const std::string& body, const std::string& attachments,
                            const std::optional<std::string>& account = std::nullopt,
                            const std::optional<std::string>& password = std::nullopt);

}  // namespace orlex::office
