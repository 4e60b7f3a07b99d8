// Keeps the focus in a field that refuses to be left. Every field of a form registers a
// leave check (validate, then confirm the value); before the focus can go elsewhere by
// Tab, a click on another control or button, an access key or a key-map jump, the check
// of the focused field is asked, and a refusal swallows the event. Moves made by the
// program with QWidget::setFocus are not gated, and neither are the targets let through
// (Undo: what the field holds is thrown away, so it is not checked first).
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace orlex::ui {

class FocusGate : public QObject {
    Q_OBJECT
public:
    // True: the field may be left (its value was accepted).
    using LeaveCheck = std::function<bool()>;

    // Gates the events aimed at `root` and its descendants.
    explicit FocusGate(QWidget* root);
    ~FocusGate() override;

    void guard(QWidget* field, LeaveCheck check);
    void unguard(QWidget* field);
    // Clicks, access keys and focus moves to `target` (and its children) reach it without
    // asking the focused field.
    void letThrough(QWidget* target);
    bool letsThrough(const QWidget* target) const;

    // Asks the focused field of the root; true when no guarded field has the focus.
    bool mayLeaveFocused();
    // The gated way for the program to move the focus (the key map's jumps): false,
    // and the focus stays, when the focused field refuses or the target cannot take it.
    bool moveFocus(QWidget* target, Qt::FocusReason reason = Qt::OtherFocusReason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* guardedFocus() const;
    bool insideRoot(const QWidget* widget) const;
    bool pressNeedsCheck(QWidget* target, QWidget* focused) const;
    bool blocked(QWidget* target) const;

    QPointer<QWidget> root_;
    QHash<QWidget*, LeaveCheck> checks_;
    QList<QPointer<QWidget>> unchecked_;
    QPointer<QWidget> blockedTarget_;  // the target of a click refused by the field
    QPointer<QWidget> passed_;         // a field whose check passed as the focus leaves it
    bool asking_ = false;
    bool restoring_ = false;
};

}  // namespace orlex::ui
