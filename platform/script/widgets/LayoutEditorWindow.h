// The layout editor: a report layout's XML text with line numbers, save, and the
// caller's check and preview of the text as it stands.
#pragma once

#include "platform/script/EditorService.h"
#include "platform/script/widgets/TextFileEditorDialog.h"

namespace orlex::script {

class LayoutEditorWindow : public TextFileEditorDialog {
    Q_OBJECT
public:
    LayoutEditorWindow(const QString& path, LayoutEditorHooks hooks, ui::MessageService* messages,
                       QWidget* parent = nullptr);
    // The check's answer, empty when the text is sound or no check was given.
    QString validate();
    void preview();

private:
    LayoutEditorHooks hooks_;
};

}  // namespace orlex::script
