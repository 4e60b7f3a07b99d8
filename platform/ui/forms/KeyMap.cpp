// Key table of the form library.
#include "platform/ui/forms/KeyMap.h"

#include <QAbstractButton>

namespace orlex::ui {

KeyMap::Hit KeyMap::actionFor(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad modifier is not in this mask, so it does not block a key.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier)) return {};
    switch (key) {
    case Qt::Key_F2: return {Action::Pick, 0};
    case Qt::Key_F3: return {Action::Save, 0};
    case Qt::Key_F4: return {Action::Undo, 0};
    default: break;
    }
    // The function keys have consecutive codes: F7 gives 5 + 2 = 7.
    if (key >= Qt::Key_F5 && key <= Qt::Key_F12) return {Action::Focus, 5 + (key - Qt::Key_F5)};
    return {};
}

QString KeyMap::accessKeyCaption(const QString& designed) {
    QString caption = designed;
    // Literal ampersands are doubled before the marker becomes one; the other order would double
    // the marker too. "A&B\<C" becomes "A&&B&C".
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    caption.replace(QStringLiteral("\\<"), QStringLiteral("&"));
    return caption;
}

QAbstractButton* KeyMap::buttonWithAccessKey(QObject* container, const QKeySequence& key) {
    if (!container) return nullptr;
    const auto buttons = container->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (button->shortcut() == key || QKeySequence::mnemonic(button->text()) == key) {
            // isHidden() tells of the button itself, so one whose parent window is not on screen
            // yet still counts as shown.
            return button->isEnabled() && !button->isHidden() ? button : nullptr;
        }
    }
    return nullptr;
}

}  // namespace orlex::ui
