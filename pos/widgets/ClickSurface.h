// A borderless, transparent surface that reports a click: the Shape1 / Shape3 members.
#pragma once

#include <QWidget>

namespace orlex::pos {

class ClickSurface : public QWidget {
    Q_OBJECT
public:
    ClickSurface(QWidget* parent, const QString& name);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace orlex::pos
