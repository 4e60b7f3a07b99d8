// The users form "系統權限設定": the users who may log in, each with one rights row per
// function of the catalogue, over usermark_v and its detail useritem_v. The password
// box is never bound: it is blank whenever a user is shown, and Save stores only the
// verifier of what was typed.
#pragma once

#include <QLineEdit>
#include <filesystem>

#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "shell/users/RightsGrid.h"
#include "shell/users/UsersServices.h"
#include "shell/users/UsersToolbar.h"

namespace orlex::shell::users {

class usermark : public framework::stdforms {
    Q_OBJECT
public:
    static constexpr int kCodeLength = 10;      // what the login reads of a code
    static constexpr int kPasswordLength = 15;  // and of a password

    usermark(const framework::FormEnvironment& environment, UsersServices services);

    framework::fgetkey* Fgetkey1 = nullptr;  // 使用識別碼
    framework::getkey* Getkey1 = nullptr;    // 名稱
    framework::getkey* Getkey2 = nullptr;    // 地址
    framework::getkey* Getkey3 = nullptr;    // 連絡電話
    framework::getkey* Getkey4 = nullptr;    // 部門
    framework::getkey* Getkey5 = nullptr;    // 一級主管
    framework::getkey* Getkey6 = nullptr;
    framework::getkey* Getkey7 = nullptr;
    framework::getkey* Getkey8 = nullptr;    // 四級主管
    framework::textget* Textget1 = nullptr;  // 備註
    QLineEdit* Password1 = nullptr;          // 使用者密碼
    UsersToolbar* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    RightsGrid* Xbrowse1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // The code handed to the user print.
    QString cLogno;

    const UsersServices& services() const { return services_; }
    std::filesystem::path catalogueFile() const;
    // The code in the code box, trimmed.
    QString typedCode() const;
    // True when a user other than the one shown has this code, or a longer code that
    // begins with it (the login would read both as one).
    bool codeTaken(const QString& code) const;

protected:
    void createMembers() override;
    // The password box takes F3 and F4 like the bound fields.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeFields();
    void followState(int state);
    UsersServices services_;
};

}  // namespace orlex::shell::users
