// The modal choices a form may open: list windows, the file dialog, calendars and help.
// The pointers are not owned; a null pointer means the facility is absent.
#pragma once

#include "platform/ui/forms/CalendarService.h"
#include "platform/ui/forms/FileDialogService.h"
#include "platform/ui/forms/HelpTopicService.h"
#include "platform/ui/forms/PickListService.h"

namespace orlex::ui {

struct DialogServices {
    PickListService* picks = nullptr;
    FileDialogService* files = nullptr;
    CalendarService* calendar = nullptr;
    HelpTopicService* help = nullptr;
};

}  // namespace orlex::ui
