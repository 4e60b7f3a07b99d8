// Press and click follow the left button; the underline follows the pointer.
#include "shell/home/ClickLabel.h"

#include <QMouseEvent>

namespace orlex::shell::home {

// Turns a QLabel into something clickable by translating mouse events into the pressed and clicked
// signals and changing the font on hover. Each event handler does its own part first and then
// passes the event on to QLabel.
ClickLabel::ClickLabel(const QString& name, const QString& text, QWidget* parent, bool underlineOnHover)
    : QLabel(text, parent), underlineOnHover_(underlineOnHover) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::setTextColour(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

QColor ClickLabel::textColour() const { return palette().color(QPalette::WindowText); }

void ClickLabel::setUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT pressed();
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label gives no click, although pressed was already sent.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::enterEvent(QEnterEvent* event) {
    if (underlineOnHover_ && !text().isEmpty()) setUnderline(true);
    QLabel::enterEvent(event);
}

void ClickLabel::leaveEvent(QEvent* event) {
    // Unlike on entering, the text is not tested here, so the underline also goes when the text
    // was emptied under the pointer.
    if (underlineOnHover_) setUnderline(false);
    QLabel::leaveEvent(event);
}

}  // namespace orlex::shell::home
