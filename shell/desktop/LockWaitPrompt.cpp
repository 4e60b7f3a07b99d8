// Status text, modeless cancel prompt and the idle timer that hides it once the engine
// stops asking, that is once the wait has ended either way.
#include "shell/desktop/LockWaitPrompt.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/StatusTextService.h"

namespace orlex::shell {
namespace {

constexpr int kIdleMs = 300;  // no retry for this long: the wait is over

}  // namespace

LockWaitPrompt::LockWaitPrompt(ui::StatusTextService* status, QWidget* parent)
    : status_(status), parent_(parent), idle_(new QTimer(this)) {
    idle_->setSingleShot(true);
    idle_->setInterval(kIdleMs);
    connect(idle_, &QTimer::timeout, this, [this] { finish(); });
}

LockWaitPrompt::~LockWaitPrompt() {
    if (installed_) db::setWaitHook({});
    delete prompt_.data();
}

void LockWaitPrompt::install() {
    db::setWaitHook([this](const db::WaitInfo& info) { return keepWaiting(info); });
    installed_ = true;
}

QString LockWaitPrompt::waitText(const db::WaitInfo& info) {
    QString what = QStringLiteral("資料庫");
    if (info.what == "record") what = QStringLiteral("記錄");
    if (info.what == "table") what = QStringLiteral("資料表");
    return QStringLiteral("等待其他工作站使用中的%1(%2)...").arg(what, QString::fromStdString(info.object));
}

bool LockWaitPrompt::keepWaiting(const db::WaitInfo& info) {
    if (cancelled_) {
        finish();
        return false;
    }
    // A wait begun while this one processes events just waits; it shows nothing more.
    if (inside_) return true;
    inside_ = true;
    const QString text = waitText(info);
    if (!prompt_ || label_->text() != text) {
        if (status_) status_->showStatus(text, ui::StatusWait::GoOn);
        showPrompt(text);
    }
    idle_->start();
    qApp->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    qApp->removeEventFilter(this);
    inside_ = false;
    if (!cancelled_) return true;
    finish();
    return false;
}

bool LockWaitPrompt::eventFilter(QObject* watched, QEvent* event) {
    // Menu and key shortcuts reach actions, not widgets; the prompt has none.
    if (event->type() == QEvent::Shortcut) return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel: {
        // Windows hand the event on to their widgets, where it is judged.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        return !(prompt_ && (widget == prompt_ || prompt_->isAncestorOf(widget)));
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void LockWaitPrompt::showPrompt(const QString& text) {
    if (!prompt_) {
        prompt_ = new QWidget(parent_, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        prompt_->setWindowTitle(QStringLiteral("等待鎖定"));
        auto* layout = new QVBoxLayout(prompt_);
        label_ = new QLabel(prompt_);
        cancelButton_ = new QPushButton(QStringLiteral("取消"), prompt_);
        layout->addWidget(label_);
        layout->addWidget(cancelButton_);
        connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    }
    label_->setText(text);
    prompt_->show();
    prompt_->raise();
}

// The cancelled flag is reset here so that the next wait asks afresh.
void LockWaitPrompt::finish() {
    idle_->stop();
    cancelled_ = false;
    if (prompt_) prompt_->hide();
}

}  // namespace orlex::shell
