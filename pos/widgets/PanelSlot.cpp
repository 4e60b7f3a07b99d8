/*
 * Builds the shared button body and keeps its layers in order: the caption below, the click
 * surface on top. A click on the surface ends in the subclass's touch(), while clearSlot and
 * fillSlot hide or show the button and set its caption and look.
 */
#include "pos/widgets/PanelSlot.h"

#include "framework/slabel.h"
#include "pos/widgets/ClickSurface.h"

namespace orlex::pos {

// Red is in the lowest byte: 33023 is 255 + 128 * 256, giving red 255, green 128, blue 0.
QColor colourOf(int rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

PanelSlot::PanelSlot(QWidget* parent, const QString& name, const QString& surfaceName) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(3);
    setAutoFillBackground(true);
    setMinimumSize(80, 56);
    gname = new framework::slabel(this);
    gname->setObjectName(QStringLiteral("gname"));
    gname->setWordWrap(true);
    gname->setAlignment(Qt::AlignCenter);
    // The surface is made last, so it lies over every member: a touch anywhere on the
    // button reaches it.
    surface = new ClickSurface(this, surfaceName);
    surface->setSinksButton(true);
    connect(surface, &ClickSurface::clicked, this, [this] { touch(); });
}

void PanelSlot::clearSlot(const SlotStyle& cleared, bool resetStyle) {
    hide();
    gname->clear();
    if (resetStyle) applyStyle(cleared);
}

void PanelSlot::fillSlot(const SlotFill& fill) {
    gname->setText(fill.caption);
    if (fill.styled) applyStyle(fill.style);
    show();
}

void PanelSlot::applyStyle(const SlotStyle& style) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(style.backColor));
    setPalette(p);
    QPalette caption = gname->palette();
    caption.setColor(QPalette::WindowText, colourOf(style.foreColor));
    gname->setPalette(caption);
    QFont font = gname->font();
    // An empty font name or a size of 0 keeps the caption's present family or size.
    if (!style.fontName.isEmpty()) font.setFamily(style.fontName);
    if (style.fontSize > 0) font.setPointSize(style.fontSize);
    gname->setFont(font);
}

// Leaves the lower third free of the caption: at 80 by 56 it is 72 wide and 34 high.
QRect PanelSlot::captionRect() const { return rect().adjusted(4, 4, -4, -(height() / 3)); }

void PanelSlot::placeMembers() {
    surface->setGeometry(rect());
    gname->setGeometry(captionRect());
    // Raised again so that members a subclass creates after the surface do not cover it.
    surface->raise();
}

void PanelSlot::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placeMembers();
}

}  // namespace orlex::pos
