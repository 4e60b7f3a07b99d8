// Who and where the program runs: the network identification "workstation#user".
#pragma once

#include <QString>

namespace orlex::ui {

class HostIdentity {
public:
    virtual ~HostIdentity() = default;
    // "workstation#user" as the network reports it; callers split at the "#".
    virtual QString networkIdentity() const = 0;
};

}  // namespace orlex::ui
