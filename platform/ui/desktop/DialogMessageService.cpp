// Builds a QMessageBox from the request. Boxes without an Esc answer swallow Esc and
// have no close box, so only one of their buttons ends them.
#include "platform/ui/desktop/DialogMessageService.h"

#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/ui/desktop/DialogOwner.h"

namespace orlex::ui {
namespace {

// Installed on the box itself, so it sees the box's events first; returning true keeps them from
// the box.
class EscapeSwallower final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        if (event->type() == QEvent::Close) {
            // A close event starts out accepted, so filtering it alone would still let the window
            // close; ignoring it refuses the close.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QMessageBox::StandardButton standardButton(MessageButton b) {
    switch (b) {
    case MessageButton::Ok: return QMessageBox::Ok;
    case MessageButton::Cancel: return QMessageBox::Cancel;
    case MessageButton::Abort: return QMessageBox::Abort;
    case MessageButton::Retry: return QMessageBox::Retry;
    case MessageButton::Ignore: return QMessageBox::Ignore;
    case MessageButton::Yes: return QMessageBox::Yes;
    case MessageButton::No: return QMessageBox::No;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int DialogMessageService::ask(const MessageRequest& request) {
    QMessageBox box(dialogOwner(parent_));
    box.setWindowTitle(request.title);
    // Works on a copy because the request is const: "A\rB" is shown as two lines.
    box.setText(QString(request.text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.setIcon(boxIcon(request.icon));
    // A short text would make the box too narrow for its title, which the window frame
    // then cuts to "...": the box is kept as wide as the title and the frame's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The 160 pixels are the allowance for the frame's buttons: a title 90 pixels wide gives a
        // spacer of 250.
        const int titleWidth = QFontMetrics(box.font()).horizontalAdvance(request.title) + 160;
        // Rows count from 0, so rowCount() names a new row below the last one. The spacer spans
        // all columns there with no height, and the layout takes ownership of it.
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    // Pairs each button with its code, because the box reports the click as a button pointer.
    QList<QPair<QAbstractButton*, int>> buttons;
    for (MessageButton b : request.buttons) {
        buttons.append({box.addButton(standardButton(b)), static_cast<int>(b)});
    }
    if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.first().first));
    // Installing a filter does not pass ownership, so this object has to live until exec returns.
    EscapeSwallower swallower;
    if (request.escapeAnswer == 0) {
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
        box.installEventFilter(&swallower);
    } else {
        for (const auto& [button, code] : buttons) {
            // Named explicitly, since QMessageBox would otherwise choose an escape button by its
            // own rules.
            if (code == request.escapeAnswer) box.setEscapeButton(button);
        }
    }
    box.exec();
    for (const auto& [button, code] : buttons) {
        if (box.clickedButton() == button) return code;
    }
    // Covers a box that ended without one of the listed buttons. With an empty button list Qt adds
    // an OK of its own, which matches no entry, so the result is escapeAnswer, or 0 if that is
    // unset.
    return request.escapeAnswer != 0 ? request.escapeAnswer
                                     : (buttons.isEmpty() ? 0 : buttons.first().second);
}

}  // namespace orlex::ui
