// The desktop's answer to a wait for a lock another workstation holds: the status
// window says what is waited for and a small modeless prompt offers to cancel. The wait
// keeps the window alive by processing events, never by a modal loop of its own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/db/locks/WaitHook.h"

class QLabel;
class QPushButton;
class QTimer;

namespace orlex::ui { class StatusTextService; }

namespace orlex::shell {

class LockWaitPrompt final : public QObject {
    Q_OBJECT
public:
    LockWaitPrompt(ui::StatusTextService* status, QWidget* parent);
    ~LockWaitPrompt() override;

    // Installs keepWaiting as the process-wide wait hook; the destructor removes it.
    void install();
    // True to try again; false once the user cancelled (the waiting operation then
    // fails as cancelled and the next wait asks afresh).
    bool keepWaiting(const db::WaitInfo& info);
    void cancel() { cancelled_ = true; }

    // The prompt while a wait is shown, else null.
    QWidget* prompt() const { return prompt_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    static QString waitText(const db::WaitInfo& info);

protected:
    // While a wait processes events, user input reaches the prompt only: anything else
    // could start engine work inside the wait.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPrompt(const QString& text);
    void finish();

    ui::StatusTextService* status_;
    QPointer<QWidget> parent_;
    QPointer<QWidget> prompt_;
    QLabel* label_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTimer* idle_;
    bool cancelled_ = false;
    bool inside_ = false;  // events processed by a wait may start another wait
    bool installed_ = false;
};

}  // namespace orlex::shell
