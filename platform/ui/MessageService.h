// Shows a modal message box and returns the code of the button pressed.
// Implemented by Qt dialogs on the desktop and by a script in tests.
#pragma once

#include "platform/ui/MessageRequest.h"

namespace orlex::ui {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Returns one of request.buttons as its int code; never fails.
    virtual int ask(const MessageRequest& request) = 0;
};

}  // namespace orlex::ui
