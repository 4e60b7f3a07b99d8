// The password and screen settings dialog "密碼設定視窗": rights control (mark 40), the
// screen size mark 100, a user name and a password. OK keeps the verifier of the
// password, never the password, in settings entries of its own and rewrites the
// settings file; quit keeps nothing.
#pragma once

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "framework/stdforms.h"
#include "shell/PasswordVerifier.h"

namespace orlex::shell::users {

class setpass : public framework::stdforms {
    Q_OBJECT
public:
    // The settings entries the dialog keeps its user name and verifier in.
    static inline const QString kUserNameEntry = QStringLiteral("_xsetpassname");
    static inline const QString kVerifierEntry = QStringLiteral("_xsetpassverifier");

    explicit setpass(const framework::FormEnvironment& environment,
                     PasswordVerifier::Cost cost = PasswordVerifier::Cost::Interactive);

    QLineEdit* UserName = nullptr;
    QLineEdit* Password = nullptr;
    QButtonGroup* PasswordCheck = nullptr;  // 0 "不使用", 1 "啟動密碼"
    QButtonGroup* ScreenSize = nullptr;     // 0 "800*600", 1 "1024*768"
    QPushButton* OkButton = nullptr;
    QPushButton* QuitButton = nullptr;

    void confirm();

protected:
    void createMembers() override;

private:
    PasswordVerifier::Cost cost_;
};

}  // namespace orlex::shell::users
