// The identity of this workstation and operating-system user.
#pragma once

#include "platform/ui/HostIdentity.h"

namespace orlex::ui {

class SystemHostIdentity final : public HostIdentity {
public:
    QString networkIdentity() const override;
    // The name of the account the program runs under.
    static QString accountName();
};

}  // namespace orlex::ui
