// The one status window of the main window: each new text replaces the last.
#pragma once

#include <QString>

namespace orlex::ui {

enum class StatusWait {
    GoOn,      // show and return at once
    UntilKey,  // show and return after the user pressed a key or clicked
};

class StatusTextService {
public:
    virtual ~StatusTextService() = default;
    virtual void showStatus(const QString& text, StatusWait wait) = 0;
};

}  // namespace orlex::ui
