// Opens a modal list window by name and hands back its result: the chosen key, or
// "NOSHOW" when the user cancelled. The caller waits until the window closes.
#pragma once

#include "platform/ui/forms/PickRequest.h"

namespace orlex::ui {

class PickListService {
public:
    virtual ~PickListService() = default;
    virtual QString pick(const PickRequest& request) = 0;
};

}  // namespace orlex::ui
