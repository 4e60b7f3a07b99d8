// Status frame placement and its two ways of ending.
#include "platform/ui/desktop/StatusWindow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

namespace orlex::ui {

StatusWindow::StatusWindow(QWidget* owner, int row, int column)
    : QFrame(owner), label_(new QLabel(this)), row_(row), column_(column) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    // An explicit hide keeps the frame from appearing together with its owner when that is shown.
    hide();
    // Filtering on the application lets the frame notice input meant for other widgets.
    qApp->installEventFilter(this);
}

void StatusWindow::placeAtCell() {
    const QFontMetrics metrics(font());
    // With cells of 8 by 16 pixels, row 12 and column 30 give the point (240, 192).
    move(column_ * metrics.averageCharWidth(), row_ * metrics.height());
    adjustSize();
}

void StatusWindow::showStatus(const QString& text, StatusWait wait) {
    // An empty note clears the one on screen rather than showing an empty frame.
    if (text.trimmed().isEmpty()) {
        hideOnUserInput_ = false;
        hide();
        return;
    }
    label_->setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    placeAtCell();
    show();
    raise();
    // Cleared before waiting, so that mouse movement or the awaited key does not hide the frame
    // through the window's own filter.
    hideOnUserInput_ = false;
    if (wait == StatusWait::UntilKey) {
        QEventLoop loop;
        struct KeyOrClick final : QObject {
            QEventLoop* loop;
            explicit KeyOrClick(QEventLoop* l) : loop(l) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress) {
                    loop->quit();
                    // Swallows the key or click, so it ends the wait without also acting on the
                    // widget under it.
                    return true;
                }
                return false;
            }
        } waiter(&loop);
        qApp->installEventFilter(&waiter);
        loop.exec();
        // The frame stays visible after the wait, until a later status replaces or clears it.
        qApp->removeEventFilter(&waiter);
    } else {
        hideOnUserInput_ = true;
    }
}

bool StatusWindow::eventFilter(QObject* watched, QEvent* event) {
    if (hideOnUserInput_ && isVisible() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseMove)) {
        hideOnUserInput_ = false;
        hide();
    }
    // The input that hides the frame is not consumed here and still reaches its target.
    return QFrame::eventFilter(watched, event);
}

}  // namespace orlex::ui
