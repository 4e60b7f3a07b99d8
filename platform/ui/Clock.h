// The wall clock as a service, so that dates and times can be fixed in tests.
#pragma once

#include <QDateTime>

namespace orlex::ui {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;  // local time
};

}  // namespace orlex::ui
