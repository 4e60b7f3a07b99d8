// A rounded card with the function's caption, raised while hovered or focused.
#include "shell/home/HotZone.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace orlex::shell::home {

// Paints a diagram node as a button and leaves clicks and the pressed state to QAbstractButton.
// The form code becomes the object name, and the caption serves as both text and tooltip. Enter
// and leave events set the hover flag and ask for a repaint, and the paint handler combines that
// flag with focus and the pressed state to choose its colours.
HotZone::HotZone(const HotZoneDef& zone, QWidget* parent) : QAbstractButton(parent), zone_(zone) {
    setObjectName(QString::fromLatin1(zone.form));
    setText(QString::fromUtf8(zone.function));
    setToolTip(QString::fromUtf8(zone.function));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void HotZone::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool lit = hovered_ || hasFocus();
    const QRectF card = QRectF(rect()).adjusted(2, 2, -3, -3);
    QPainterPath shape;
    shape.addRoundedRect(card, 8, 8);
    p.fillPath(shape.translated(2, 2), QColor(0, 0, 0, lit ? 60 : 35));
    QLinearGradient g(card.topLeft(), card.bottomLeft());
    // Pressed wins over lit for the fill alone; the border, shadow and bold text still follow lit.
    if (isDown()) {
        g.setColorAt(0, QColor(196, 220, 242));
        g.setColorAt(1, QColor(226, 238, 250));
    } else if (lit) {
        g.setColorAt(0, QColor(255, 251, 228));
        g.setColorAt(1, QColor(250, 226, 150));
    } else {
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(222, 234, 247));
    }
    p.fillPath(shape, g);
    p.setPen(QPen(lit ? QColor(200, 140, 20) : QColor(64, 112, 168), lit ? 2 : 1.2));
    p.drawPath(shape);
    // A side stripe in the colour of the pad the form belongs to.
    static const QColor kPads[] = {QColor(40, 120, 200), QColor(220, 120, 40), QColor(120, 80, 180),
                                   QColor(30, 150, 120), QColor(190, 60, 90),  QColor(60, 140, 60),
                                   QColor(150, 110, 40), QColor(90, 100, 120), QColor(120, 120, 120)};
    // The bound keeps the index inside the nine colours: menu 1 takes entry 0, while 0 and 12 take
    // entries 0 and 8.
    const QColor stripe = kPads[qBound(1, zone_.menu, 9) - 1];
    QPainterPath band;
    band.addRoundedRect(QRectF(card.left(), card.top(), 7, card.height()), 3, 3);
    p.fillPath(band, stripe);
    QFont font = p.font();
    font.setPixelSize(qBound(11, height() / 4, 14));
    font.setBold(lit);
    p.setFont(font);
    p.setPen(QColor(24, 40, 64));
    p.drawText(card.adjusted(10, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

void HotZone::keyPressEvent(QKeyEvent* event) {
    // Enter clicks at once and stops here; other keys, Space among them, go to the base class,
    // which handles Space as press and release.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HotZone::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HotZone::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace orlex::shell::home
