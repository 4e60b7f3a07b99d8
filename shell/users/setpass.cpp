// The password settings dialog.
#include "shell/users/setpass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include "core/common/SettingsStore.h"
#include "framework/slabel.h"
#include "maintenance/RightsControlGuard.h"
#include "shell/users/AsteriskEcho.h"

namespace orlex::shell::users {
namespace {

// Adds a captioned row with two radio buttons whose ids are 0 and 1 in the order given. confirm
// relies on these ids when it turns the choice back into a mark.
QButtonGroup* options(QWidget* parent, QGridLayout* grid, int row, const char* caption, const char* first,
                      const char* second, const QString& stored) {
    grid->addWidget(new framework::slabel(parent, QString::fromUtf8(caption)), row, 0);
    auto* group = new QButtonGroup(parent);
    auto* line = new QHBoxLayout;
    int id = 0;
    for (const char* option : {first, second}) {
        auto* button = new QRadioButton(QString::fromUtf8(option), parent);
        group->addButton(button, id++);
        line->addWidget(button);
    }
    line->addStretch();
    grid->addLayout(line, row, 1, 1, 2);
    // Just the text "1" picks the second option; "0", an empty mark or anything else falls back to
    // the first, so one button is checked from the start.
    group->button(stored == QStringLiteral("1") ? 1 : 0)->setChecked(true);
    return group;
}

}  // namespace

// The cost is handed on to PasswordVerifier::make in confirm, so a caller can choose a cheaper one
// than the default.
setpass::setpass(const framework::FormEnvironment& environment, PasswordVerifier::Cost cost)
    : stdforms(environment, QStringLiteral("setpass"), SessionKind::Shared, int(framework::EditState::Edit)), cost_(cost) {}

// Lays out the dialog from the stored settings. The name and both marks are shown as stored, while
// the password box starts empty because only a verifier is kept, and a password cannot be read
// back from it.
void setpass::createMembers() {
    core::AppState& s = state();
    form1()->setWindowTitle(QStringLiteral("密碼設定視窗"));
    auto* grid = new QGridLayout(form1());
    grid->addWidget(new framework::slabel(form1(), QStringLiteral("使用者名稱")), 0, 0);
    UserName = new QLineEdit(s.otherVariables.value(kUserNameEntry).asText(), form1());
    UserName->setObjectName(QStringLiteral("UserName"));
    // setMaxLength also cuts text already in the box, so a longer stored name would show its first
    // 10 characters.
    UserName->setMaxLength(10);
    grid->addWidget(UserName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(名稱最長10碼)"), form1()), 0, 2);
    grid->addWidget(new framework::slabel(form1(), QStringLiteral("使用者密碼")), 1, 0);
    Password = new QLineEdit(form1());
    Password->setObjectName(QStringLiteral("Password"));
    showAsterisks(Password);
    Password->setMaxLength(15);
    grid->addWidget(Password, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("(密碼最長15碼)"), form1()), 1, 2);
    PasswordCheck = options(form1(), grid, 2, "密碼檢查", "不使用", "啟動密碼", s.getmark(40, 1));
    ScreenSize = options(form1(), grid, 3, "版面設定", "800*600", "1024*768", s.getmark(100, 1));
    auto* buttons = new QHBoxLayout;
    OkButton = new QPushButton(form1()->style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("確定"), form1());
    QuitButton = new QPushButton(form1()->style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("放棄"), form1());
    buttons->addStretch();
    buttons->addWidget(OkButton);
    buttons->addWidget(QuitButton);
    grid->addLayout(buttons, 4, 0, 1, 3);
    connect(OkButton, &QPushButton::clicked, this, &setpass::confirm);
    // Quit goes straight to release. The settings are touched in confirm alone, so nothing typed
    // is kept.
    connect(QuitButton, &QPushButton::clicked, this, &stdforms::release);
}

// Does the steps that can refuse first, hashing and the rights check, and changes the settings
// only after both have passed. A refusal therefore leaves the marks and entries as they were and
// the dialog open.
void setpass::confirm() {
    core::AppState& s = state();
    const QString password = Password->text().trimmed();
    QString verifier;
    if (!password.isEmpty()) {
        verifier = PasswordVerifier::make(password, cost_);
        // An empty result for a typed password means that hashing failed. It must not pass as a
        // blank box, which would silently keep the old password.
        if (verifier.isEmpty()) {
            messages().msgbox(QStringLiteral("W密碼無法加密,參數未存檔,請再試一次"));
            return;
        }
    }
    // The check applies only to the step from off to on: stored "0" with option 1 chosen is
    // checked, stored "1" confirmed again is not. Rights control is not switched on unless some
    // user holds full rights.
    const bool switchingOn = PasswordCheck->checkedId() == 1 && s.getmark(40, 1) != QStringLiteral("1");
    if (switchingOn && !maintenance::RightsControlGuard::fullRightsUserExists(session())) {
        messages().msgbox(maintenance::RightsControlGuard::refusal());
        return;
    }
    s.marks.setMark(QString(), 40, PasswordCheck->checkedId() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    s.marks.setMark(QString(), 100, ScreenSize->checkedId() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    s.otherVariables.insert(kUserNameEntry, core::SettingValue::text(UserName->text().trimmed()));
    // A blank box keeps the stored password.
    if (!verifier.isEmpty()) s.otherVariables.insert(kVerifierEntry, core::SettingValue::text(verifier));
    // The values set above live in the application state until this call writes them to the
    // settings file.
    const core::Outcome saved = core::SettingsStore::save(s);
    if (!saved.ok()) {
        messages().msgbox(QStringLiteral("W系統參數檔無法寫入:") + saved.message());
        return;
    }
    messages().msgbox(QStringLiteral("S 系統參數設定完成!!"));
    // The dialog closes only once the file is written; after a failed write it stays open for
    // another try.
    release();
}

}  // namespace orlex::shell::users
