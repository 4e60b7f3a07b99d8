// The icon and background are drawn here rather than shipped as pictures.
#include "shell/windows/ShellMainWindow.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QStatusBar>
#include <QTimer>

#include "framework/stdforms.h"
#include "platform/db/Cursor.h"
#include "platform/ui/desktop/MenuBarKeys.h"
#include "shell/desktop/FormSetWindow.h"

namespace orlex::shell {
namespace {

// The three bars share one baseline: each top plus its height comes to 52 (36+16, 26+26, 16+36),
// so a change to one number needs its partner changed too.
QPixmap drawIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 90, 160));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(4, 4, 56, 56, 10, 10);
    painter.setBrush(QColor(240, 200, 60));
    // A ledger: three bars of rising height.
    painter.drawRect(14, 36, 10, 16);
    painter.drawRect(27, 26, 10, 26);
    painter.drawRect(40, 16, 10, 36);
    return pixmap;
}

// The brush repeats this tile over the whole workspace. Lines fall at 0, 32, up to 224, and the
// next tile starts with its own line at 0, so the grid runs on without a gap as long as the tile
// size is a multiple of the step.
QBrush drawBackground() {
    QPixmap tile(256, 256);
    QPainter painter(&tile);
    QLinearGradient gradient(0, 0, 0, 256);
    gradient.setColorAt(0, QColor(236, 233, 216));
    gradient.setColorAt(1, QColor(214, 210, 190));
    painter.fillRect(tile.rect(), gradient);
    painter.setPen(QColor(205, 200, 180));
    for (int x = 0; x < 256; x += 32) painter.drawLine(x, 0, x, 255);
    for (int y = 0; y < 256; y += 32) painter.drawLine(0, y, 255, y);
    return QBrush(tile);
}

}  // namespace

QIcon ShellMainWindow::programIcon() { return QIcon(drawIcon()); }

ShellMainWindow::ShellMainWindow(QWidget* parent)
    : QMainWindow(parent), workspace_(new QMdiArea(this)), menuKeys_(new ui::MenuBarKeys(*menuBar(), *this)) {
    setObjectName(QStringLiteral("orlexMain"));
    workspace_->setBackground(drawBackground());
    // A window closed gives the keyboard back to the one active before it (its opener).
    workspace_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(workspace_);
    // Dropping the hint only takes away the button; other close requests still arrive and are
    // refused in closeEvent until release() has run.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
}

void ShellMainWindow::keyPressEvent(QKeyEvent* event) {
    if (menuKeys_->keyPressed(event)) return;
    QMainWindow::keyPressEvent(event);
}

void ShellMainWindow::present(const QString& caption) {
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    showMaximized();
}

// The label and its timer are built on the first call that shows the bar and kept from then on, so
// later calls only switch visibility and polling. Hiding before any showing leaves both null.
void ShellMainWindow::showStatusBar(bool shown, bool english) {
    english_ = english;
    if (shown && !recordLabel_) {
        recordLabel_ = new QLabel(this);
        recordLabel_->setObjectName(QStringLiteral("recordPosition"));
        statusBar()->addPermanentWidget(recordLabel_);
        // The position follows the user's moves; a poll is cheaper than wiring every cursor.
        recordTimer_ = new QTimer(this);
        recordTimer_->setInterval(300);
        connect(recordTimer_, &QTimer::timeout, this, &ShellMainWindow::refreshRecordText);
    }
    statusBar()->setVisible(shown);
    if (recordTimer_) {
        if (shown) recordTimer_->start();
        else recordTimer_->stop();
    }
    // Fills the label at once, in the language just stored, instead of leaving old text until the
    // first tick 300 ms later.
    if (shown) refreshRecordText();
}

// Empty when no window is active, the active one holds no form set, or its session has no table
// selected.
QString ShellMainWindow::recordText() const {
    const QMdiSubWindow* active = workspace_->activeSubWindow();
    const auto* formWindow = active ? qobject_cast<const FormSetWindow*>(active->widget()) : nullptr;
    if (!formWindow) return {};
    const db::Cursor* cursor = formWindow->formSet().session().selected();
    if (!cursor) return {};
    const QString alias = QString::fromStdString(cursor->alias());
    const long count = cursor->count();
    // Tested before eof() so that an empty table reads as "none" and not as "EOF/0".
    if (count == 0) return alias + (english_ ? QStringLiteral("  Record: none") : QStringLiteral("  記錄: 無"));
    // position() counts from zero: position 4 of 20 rows shows as "5/20", and past the last row as
    // "EOF/20".
    const QString position = cursor->eof() ? (english_ ? QStringLiteral("EOF") : QStringLiteral("檔尾"))
                                           : QString::number(cursor->position() + 1);
    return alias + (english_ ? QStringLiteral("  Record: ") : QStringLiteral("  記錄: ")) + position +
           QLatin1Char('/') + QString::number(count);
}

void ShellMainWindow::refreshRecordText() {
    if (recordLabel_) recordLabel_->setText(recordText());
}

// Has to run before the window is closed at shut-down, since closeEvent ignores every request
// while closable_ is false.
void ShellMainWindow::release() {
    closable_ = true;
    setWindowTitle(QString());
    setWindowIcon(QIcon());
}

void ShellMainWindow::closeEvent(QCloseEvent* event) {
    if (closable_) event->accept();
    else event->ignore();
}

}  // namespace orlex::shell
