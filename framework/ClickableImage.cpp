// Clickable picture.
#include "framework/ClickableImage.h"

#include <QFile>
#include <QMouseEvent>

namespace orlex::framework {

// Shows a picture in a label and emits clicked as soon as the left button goes down, not on its
// release. A missing picture file leaves the label without a pixmap.
ClickableImage::ClickableImage(QWidget* parent, const QString& name, const QString& picturePath) : QLabel(parent) {
    setObjectName(name);
    if (QFile::exists(picturePath)) setPixmap(QPixmap(picturePath));
}

void ClickableImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace orlex::framework
