// The keys every input control of the form library shares: F2 opens a code field's pick
// list, F3 and F4 press the toolbar's Save and Undo through their access keys, F5 to F12
// jump to places the form set names. Also turns designed captions ("存檔\<S") into
// captions with an access key.
#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QObject;

namespace orlex::ui {

class KeyMap {
public:
    enum class Action { None, Pick, Save, Undo, Focus };
    struct Hit {
        Action action = Action::None;
        int focusKey = 0;  // 5 .. 12 for Action::Focus
    };

    // The action of a key pressed without Ctrl, Alt or Shift; Action::None for any other.
    static Hit actionFor(int key, Qt::KeyboardModifiers modifiers);

    static QKeySequence saveAccessKey() { return QKeySequence(Qt::ALT | Qt::Key_S); }
    static QKeySequence undoAccessKey() { return QKeySequence(Qt::ALT | Qt::Key_U); }

    // "\<" marks the access key of a designed caption; a literal "&" is kept as text.
    static QString accessKeyCaption(const QString& designed);
    // The enabled, shown button under `container` whose access key is `key`; null when
    // there is none.
    static QAbstractButton* buttonWithAccessKey(QObject* container, const QKeySequence& key);
};

}  // namespace orlex::ui
