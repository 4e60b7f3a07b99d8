// What the users form needs beyond its form environment: the print setter's services
// and report output for the user print, and the cost of the password verifiers.
#pragma once

#include <functional>

#include "framework/print/PrintSetterServices.h"
#include "platform/report/output/ReportOutput.h"
#include "shell/PasswordVerifier.h"

namespace orlex::shell::users {

class pusermark;

struct UsersServices {
    framework::PrintSetterServices printSetter;
    // The output calls over a data session; null: the print form prints nothing.
    std::function<report::ReportOutput(db::DataSession& session)> reportOutput;
    PasswordVerifier::Cost passwordCost = PasswordVerifier::Cost::Interactive;
    // Runs while the user print is open, before its modal loop (tests drive it here;
    // a hook that releases it leaves no loop to wait on).
    std::function<void(pusermark& print)> whilePrintOpen;
};

}  // namespace orlex::shell::users
