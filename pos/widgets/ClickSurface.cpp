/*
 * Turns a left press and its release on a transparent widget into one clicked signal, while a
 * framed parent shows the press. The press saves the parent's shadow before sinking it, and the
 * release puts that shadow back through rise() before anything is emitted. Painting is independent
 * of this and draws only the border strips.
 */
#include "pos/widgets/ClickSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace orlex::pos {

ClickSurface::ClickSurface(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::PointingHandCursor);
}

void ClickSurface::setBorder(const QColor& colour, int width) {
    borderColour_ = colour;
    borderWidth_ = std::max(0, width);
    update();
}

// Null unless sinking is on and the parent is a QFrame; touches then still click, without the
// sunken look.
QFrame* ClickSurface::button() const {
    return sinks_ ? qobject_cast<QFrame*>(parentWidget()) : nullptr;
}

void ClickSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    if (QFrame* b = button()) {
        shadowBefore_ = b->frameShadow();
        b->setFrameShadow(QFrame::Sunken);
    }
}

void ClickSurface::rise() {
    if (!pressed_) return;
    pressed_ = false;
    // The button shows again what it showed before the press (a ticked button stays sunken).
    if (QFrame* b = button()) b->setFrameShadow(shadowBefore_);
}

void ClickSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Read before rise(), which resets the flag; a release without a press here emits nothing.
    const bool wasPressed = pressed_;
    rise();
    // A touch ends where it began: released off the surface, it does nothing.
    if (wasPressed && rect().contains(event->position().toPoint())) Q_EMIT clicked();
}

void ClickSurface::paintEvent(QPaintEvent*) {
    if (borderWidth_ <= 0) return;
    QPainter painter(this);
    const int w = borderWidth_;
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), w), borderColour_);
    // QRect::bottom() is the last row inside, hence the + 1: with height 56 and width 3 the strip
    // covers rows 53 to 55.
    painter.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), borderColour_);
    painter.fillRect(QRect(r.left(), r.top(), w, r.height()), borderColour_);
    painter.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), borderColour_);
}

}  // namespace orlex::pos
