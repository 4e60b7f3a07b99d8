// Scripted editor sessions for tests.
#include "platform/script/ScriptedEditorService.h"

#include <QFile>
#include <QSaveFile>

namespace orlex::script {

// Both editor calls end in play(), which takes the next queued answer, writes it into the file at
// the given path and appends a record of the session to calls_.
EditorOutcome ScriptedEditorService::editScript(const QString& path) { return play(Kind::Script, path, nullptr); }

EditorOutcome ScriptedEditorService::editLayout(const QString& path, const LayoutEditorHooks& hooks) {
    return play(Kind::Layout, path, &hooks);
}

EditorOutcome ScriptedEditorService::play(Kind kind, const QString& path, const LayoutEditorHooks* hooks) {
    // Looked up before the save, which may itself create the file.
    Call call{kind, path, QFile::exists(path), {}};
    const std::optional<QString> answer = answers_.isEmpty() ? std::nullopt : answers_.takeFirst();
    EditorOutcome outcome;
    if (answer) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(answer->toUtf8()) >= 0 && file.commit()) outcome.saved = true;
        else outcome.error = file.errorString();
        // The check gets the answer's text even when the save failed; script sessions pass no
        // hooks.
        if (hooks && hooks->validate) call.validation = hooks->validate(*answer);
    }
    calls_.append(call);
    return outcome;
}

}  // namespace orlex::script
