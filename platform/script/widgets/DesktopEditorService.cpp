// Modal editor windows for scripts and layouts.
#include "platform/script/widgets/DesktopEditorService.h"

#include "platform/script/widgets/LayoutEditorWindow.h"
#include "platform/script/widgets/ScriptEditorWindow.h"

namespace orlex::script {

// Runs each editor as a window on the stack: exec() blocks until the user closes it, and only then
// are the saved flag and the last file error copied into the outcome.
EditorOutcome DesktopEditorService::editScript(const QString& path) {
    ScriptEditorWindow window(path, messages_, parent_);
    window.exec();
    return {window.wasSaved(), window.fileError()};
}

EditorOutcome DesktopEditorService::editLayout(const QString& path, const LayoutEditorHooks& hooks) {
    LayoutEditorWindow window(path, hooks, messages_, parent_);
    window.exec();
    return {window.wasSaved(), window.fileError()};
}

}  // namespace orlex::script
