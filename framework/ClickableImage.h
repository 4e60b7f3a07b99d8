// A picture that presses a button when clicked.
#pragma once

#include <QLabel>

namespace orlex::framework {

class ClickableImage : public QLabel {
    Q_OBJECT
public:
    ClickableImage(QWidget* parent, const QString& name, const QString& picturePath);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace orlex::framework
