// The login window "系統登入處理": user code and password checked against the users
// table, the rights matrix filled on success. Refusals keep the window open with the
// focus on the user code; only its two buttons end it.
#pragma once

#include <QDialog>

#include "core/common/AppState.h"
#include "core/common/Messages.h"
#include "platform/db/DataSession.h"
#include "platform/ui/Clock.h"
#include "platform/ui/HostIdentity.h"

class QLineEdit;
class QPushButton;

namespace orlex::shell {

class LoginDialog final : public QDialog {
    Q_OBJECT
public:
    LoginDialog(core::AppState& state, core::Messages& messages, db::DataSession& session,
                const ui::Clock& clock, const ui::HostIdentity& host, QWidget* parent = nullptr);

    // True after a successful login, false after "放棄登入" (or before either).
    bool loggedIn() const { return loggedIn_; }

    static QString caption(const core::AppState& state, const ui::Clock& clock, const ui::HostIdentity& host);

    QLineEdit* userIdBox() const { return userId_; }
    QLineEdit* passwordBox() const { return password_; }
    QPushButton* enterButton() const { return enter_; }
    QPushButton* abandonButton() const { return abandon_; }

public Q_SLOTS:
    void reject() override {}  // Esc and the platform's close do not end the login

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void tryLogin();
    void abandon();

    core::AppState& state_;
    core::Messages& messages_;
    db::DataSession& session_;
    QLineEdit* userId_;
    QLineEdit* password_;
    QPushButton* enter_;
    QPushButton* abandon_;
    bool loggedIn_ = false;
    bool finishing_ = false;
};

}  // namespace orlex::shell
