// The editor service of the desktop: the script and layout editor windows, modal over
// the given parent, returning when the user closes them.
#pragma once

#include "platform/script/EditorService.h"

class QWidget;

namespace orlex::ui { class MessageService; }

namespace orlex::script {

class DesktopEditorService : public EditorService {
public:
    DesktopEditorService(QWidget* parent, ui::MessageService* messages) : parent_(parent), messages_(messages) {}
    EditorOutcome editScript(const QString& path) override;
    EditorOutcome editLayout(const QString& path, const LayoutEditorHooks& hooks) override;

private:
    QWidget* parent_;
    ui::MessageService* messages_;
};

}  // namespace orlex::script
