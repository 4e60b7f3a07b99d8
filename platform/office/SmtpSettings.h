// Where and how the direct sender reaches its SMTP server. Filled from the settings
// store by the caller; nothing here is built into the program.
#pragma once

#include <string>

namespace orlex::office {

enum class SmtpSecurity {
    ImplicitTls,  // TLS from the first byte (port 465)
    StartTls,     // plain connection upgraded by STARTTLS, which must succeed
    None,         // no encryption: refused unless the server is this workstation (a test's)
};

struct SmtpSettings {
    std::string server;                            // host name of the SMTP server
    int port = 465;
    SmtpSecurity security = SmtpSecurity::ImplicitTls;
    std::string defaultAccount;                    // used when the caller passes no account
    std::string defaultPassword;                   // never logged or shown
    int connectTimeoutSeconds = 30;
    int timeoutSeconds = 120;                      // the whole exchange
};

}  // namespace orlex::office
