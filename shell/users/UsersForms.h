// The users forms as the program's form registry makes them: the users form over the
// desktop services (print setter and report output for its user print), and the
// password settings dialog, run modally.
#pragma once

#include <memory>

#include "framework/stdforms.h"

namespace orlex::shell {
class DesktopFormServices;
}

namespace orlex::shell::users {

std::unique_ptr<framework::stdforms> makeUsermark(const framework::FormEnvironment& environment,
                                                  DesktopFormServices& desktop);
// Opens "setpass" modally and returns when it closes.
void runSetpass(const framework::FormEnvironment& environment);

}  // namespace orlex::shell::users
