// The workstation's local clock.
#pragma once

#include "platform/ui/Clock.h"

namespace orlex::ui {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace orlex::ui
