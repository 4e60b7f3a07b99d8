// The script editor: a site script's text with line numbers, save and a syntax check
// that reports the first error and puts the cursor on its line.
#pragma once

#include "platform/script/ScriptResult.h"
#include "platform/script/widgets/TextFileEditorDialog.h"

namespace orlex::script {

class ScriptEditorWindow : public TextFileEditorDialog {
    Q_OBJECT
public:
    ScriptEditorWindow(const QString& path, ui::MessageService* messages, QWidget* parent = nullptr);
    // Checks the text as it stands in the editor, saved or not; writes nothing.
    ScriptResult compile();
};

}  // namespace orlex::script
