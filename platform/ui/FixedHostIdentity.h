// A host identity chosen by the test.
#pragma once

#include "platform/ui/HostIdentity.h"

namespace orlex::ui {

class FixedHostIdentity final : public HostIdentity {
public:
    explicit FixedHostIdentity(QString identity) : identity_(std::move(identity)) {}
    QString networkIdentity() const override { return identity_; }

private:
    QString identity_;
};

}  // namespace orlex::ui
