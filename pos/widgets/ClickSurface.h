// A borderless, transparent surface laid over a button that takes every touch on it: the
// Shape1 / Shape3 / execbtn members. On a sinking surface a press shows the button
// beneath sunken and the release raises it again before the click is reported; a
// selection border, when set, is painted along its edge.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QWidget>

namespace orlex::pos {

class ClickSurface : public QWidget {
    Q_OBJECT
public:
    ClickSurface(QWidget* parent, const QString& name);

    // The framed button under the surface is shown sunken while a touch is held.
    void setSinksButton(bool sinks) { sinks_ = sinks; }

    // A border of `width` pixels in `colour`; width 0 paints none.
    void setBorder(const QColor& colour, int width);
    QColor borderColour() const { return borderColour_; }
    int borderWidth() const { return borderWidth_; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* button() const;
    void rise();

    QColor borderColour_;
    int borderWidth_ = 0;
    bool sinks_ = false;
    bool pressed_ = false;
    QFrame::Shadow shadowBefore_ = QFrame::Raised;
};

}  // namespace orlex::pos
