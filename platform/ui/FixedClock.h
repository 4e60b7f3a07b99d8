// A clock that shows whatever the test sets.
#pragma once

#include "platform/ui/Clock.h"

namespace orlex::ui {

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
    QDateTime now() const override { return at_; }
    void set(QDateTime at) { at_ = std::move(at); }

private:
    QDateTime at_;
};

}  // namespace orlex::ui
