// Opens a site file for editing and returns when the user closes the editor: a script
// in the script editor (line numbers, save, syntax check), a report layout in the layout
// editor (its XML text, a check and a preview through the caller's hooks). The desktop
// shows modal windows; tests use the scripted implementation, which opens none.
#pragma once

#include <QString>

#include <functional>

namespace orlex::script {

struct LayoutEditorHooks {
    // The layout text's first problem, empty when it is sound; not given: no check.
    std::function<QString(const QString& layoutText)> validate;
    // Shows the layout text as it would print; not given: no preview.
    std::function<void(const QString& layoutText)> preview;
};

struct EditorOutcome {
    bool saved = false;  // the file was written before the editor closed
    QString error;       // a file that could not be read or written; empty otherwise
};

class EditorService {
public:
    virtual ~EditorService() = default;
    // A file that does not exist opens empty; saving creates it.
    virtual EditorOutcome editScript(const QString& path) = 0;
    virtual EditorOutcome editLayout(const QString& path, const LayoutEditorHooks& hooks) = 0;
};

}  // namespace orlex::script
