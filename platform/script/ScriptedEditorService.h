// The editor service of tests: records each call and plays the user from a script:
// the next answer's text is saved into the file as if typed and saved, or the editor
// is closed unchanged when no answer is queued. Opens no window.
#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "platform/script/EditorService.h"

namespace orlex::script {

class ScriptedEditorService : public EditorService {
public:
    enum class Kind { Script, Layout };
    struct Call {
        Kind kind;
        QString path;
        bool fileExisted;
        QString validation;  // what the layout check said about the saved text
    };

    // The next editor session saves this text.
    void saveNext(const QString& text) { answers_.append(text); }
    // The next editor session closes without saving.
    void closeNext() { answers_.append(std::nullopt); }

    EditorOutcome editScript(const QString& path) override;
    EditorOutcome editLayout(const QString& path, const LayoutEditorHooks& hooks) override;

    const QList<Call>& calls() const { return calls_; }

private:
    EditorOutcome play(Kind kind, const QString& path, const LayoutEditorHooks* hooks);
    QList<std::optional<QString>> answers_;
    QList<Call> calls_;
};

}  // namespace orlex::script
