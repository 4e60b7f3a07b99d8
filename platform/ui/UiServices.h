// The user-interface services a procedure may use, passed explicitly.
// The pointers are not owned; each must outlive the code that uses the bundle.
#pragma once

#include "platform/ui/Clock.h"
#include "platform/ui/HostIdentity.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SoundService.h"
#include "platform/ui/StatusTextService.h"

namespace orlex::ui {

struct DialogServices;  // platform/ui/forms/DialogServices.h

struct UiServices {
    MessageService* messages = nullptr;
    StatusTextService* status = nullptr;
    Clock* clock = nullptr;
    HostIdentity* host = nullptr;
    SoundService* sound = nullptr;
    DialogServices* dialogs = nullptr;
};

}  // namespace orlex::ui
