// Message boxes as Qt dialogs over the modal window that is up, else over the main window.
#pragma once

#include "platform/ui/MessageService.h"

class QWidget;

namespace orlex::ui {

class DialogMessageService final : public MessageService {
public:
    explicit DialogMessageService(QWidget* parent) : parent_(parent) {}
    int ask(const MessageRequest& request) override;

private:
    QWidget* parent_;
};

}  // namespace orlex::ui
