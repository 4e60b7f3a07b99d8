// The common body of the panel buttons: a container with its caption label gname and a
// click surface over the whole button, so a touch anywhere on it (the caption too) acts;
// the button shows sunken while the touch is held. Slots are cleared, filled and
// refreshed by the page they belong to.
#pragma once

#include <QFrame>

#include "pos/core/ButtonStyle.h"
#include "pos/core/PanelPlans.h"

namespace orlex::framework { class slabel; }

namespace orlex::pos {

class ClickSurface;
class PanelHost;

class PanelSlot : public QFrame {
    Q_OBJECT
public:
    PanelSlot(QWidget* parent, const QString& name, const QString& surfaceName = QStringLiteral("Shape1"));

    framework::slabel* gname = nullptr;
    ClickSurface* surface = nullptr;  // Shape1, or Shape3 on option item buttons

    // Hidden with empty caption and key values; `resetStyle` also gives it `cleared`.
    virtual void clearSlot(const SlotStyle& cleared, bool resetStyle);
    // Shown with the caption, key values, style and price of the fill.
    virtual void fillSlot(const SlotFill& fill);
    virtual void Refresh() {}
    void applyStyle(const SlotStyle& style);
    // What clearing this slot's page gives it (its default look).
    virtual SlotStyle defaultStyle(const PosEnvironment& env) const = 0;

    bool sunken() const { return frameShadow() == QFrame::Sunken; }

protected:
    // The touch on the click surface.
    virtual bool touch() = 0;
    void resizeEvent(QResizeEvent* event) override;
    // Rectangle of the caption within the button.
    virtual QRect captionRect() const;
    virtual void placeMembers();
};

// A colour number (red + 256 green + 65536 blue) as a QColor.
QColor colourOf(int rgb);

}  // namespace orlex::pos
