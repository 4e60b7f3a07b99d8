// One hot zone: a node of a flow diagram that opens its form. It shows the hand
// pointer, lights up under the mouse and when it has the keyboard focus, carries its
// function as tooltip, and Enter or Space presses it like a click.
#pragma once

#include <QAbstractButton>

#include "shell/home/HomeZones.h"

namespace orlex::shell::home {

class HotZone final : public QAbstractButton {
    Q_OBJECT
public:
    HotZone(const HotZoneDef& zone, QWidget* parent);

    const HotZoneDef& zone() const { return zone_; }
    QString form() const { return QString::fromLatin1(zone_.form); }
    QSize sizeHint() const override { return {132, 54}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    HotZoneDef zone_;
    bool hovered_ = false;
};

}  // namespace orlex::shell::home
