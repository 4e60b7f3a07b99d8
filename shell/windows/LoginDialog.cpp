// Layout and the two buttons of the login window.
#include "shell/windows/LoginDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/LoginCheck.h"

namespace orlex::shell {

QString LoginDialog::caption(const core::AppState& state, const ui::Clock& clock, const ui::HostIdentity& host) {
    const QDateTime now = clock.now();
    return QStringLiteral("系統登入處理") + QString(10, QLatin1Char(' ')) + QLatin1Char('[') +
           QString::fromStdString(state._xtoday.dtos()) + QLatin1Char('-') +
           now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("]#") + host.networkIdentity();
}

LoginDialog::LoginDialog(core::AppState& state, core::Messages& messages, db::DataSession& session,
                         const ui::Clock& clock, const ui::HostIdentity& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      messages_(messages), session_(session), userId_(new QLineEdit(this)), password_(new QLineEdit(this)),
      enter_(new QPushButton(QStringLiteral("進入系統"), this)),
      abandon_(new QPushButton(QStringLiteral("放棄登入"), this)) {
    setObjectName(QStringLiteral("getpass"));
    setWindowTitle(caption(state, clock, host));
    setModal(true);

    auto* title = new QLineEdit(QString(state._xtitle).remove(QLatin1Char(' ')).remove(QChar(0x3000)), this);
    title->setReadOnly(true);
    title->setFocusPolicy(Qt::NoFocus);
    userId_->setObjectName(QStringLiteral("userid"));
    userId_->setMaxLength(40);
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
    enter_->setObjectName(QStringLiteral("enterbtn"));
    enter_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    abandon_->setObjectName(QStringLiteral("abandonbtn"));
    abandon_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Enter belongs to the two entry boxes; a default button would run the check as well.
    for (QPushButton* button : {enter_, abandon_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("版權所有"), title);
    fields->addRow(QStringLiteral("使用識別碼"), userId_);
    fields->addRow(QStringLiteral("使用者密碼"), password_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(enter_);
    buttons->addWidget(abandon_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(enter_, &QPushButton::clicked, this, &LoginDialog::tryLogin);
    connect(abandon_, &QPushButton::clicked, this, &LoginDialog::abandon);
    connect(userId_, &QLineEdit::returnPressed, this, [this] {
        password_->setFocus();
        password_->selectAll();  // a password typed after a refusal replaces the old one
    });
    connect(password_, &QLineEdit::returnPressed, this, &LoginDialog::tryLogin);
    userId_->setFocus();
    // The title bar also carries the buttons and the frame; leave room so the caption shows whole.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

void LoginDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on the screen: at login the main window behind it is not laid out yet.
    if (QScreen* shown = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shown->availableGeometry().center());
        move(frame.topLeft());
    }
}

void LoginDialog::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (focusWidget() == userId_ || focusWidget() == password_)) {
        event->accept();  // the entry box has already acted on it
        return;
    }
    QDialog::keyPressEvent(event);
}

void LoginDialog::tryLogin() {
    const LoginValues values = LoginValues::normalised(userId_->text(), password_->text());
    state_._xnowuser = values.userId;
    const LoginCheck::Result result = LoginCheck(session_).check(values, state_._xur);
    if (result != LoginCheck::Result::Accepted) {
        messages_.msgbox(LoginCheck::messageOf(result));
        userId_->setFocus();
        userId_->selectAll();
        return;
    }
    state_._xnowpwd = values.password;  // memory only; never saved
    password_->clear();
    loggedIn_ = true;
    finishing_ = true;
    done(QDialog::Accepted);
}

void LoginDialog::abandon() {
    loggedIn_ = false;
    finishing_ = true;
    password_->clear();
    done(QDialog::Rejected);
}

void LoginDialog::closeEvent(QCloseEvent* event) {
    if (finishing_) event->accept();
    else event->ignore();
}

}  // namespace orlex::shell
