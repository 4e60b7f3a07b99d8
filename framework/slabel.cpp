// Caption label.
#include "framework/slabel.h"

#include <QContextMenuEvent>

namespace orlex::framework {

// Shows a caption and passes right clicks to the owner's callback if one is set, otherwise to
// QLabel.
slabel::slabel(QWidget* parent, const QString& caption) : QLabel(caption, parent) {}

void slabel::contextMenuEvent(QContextMenuEvent* event) {
    if (onRightClick) {
        onRightClick();
        event->accept();
    } else {
        QLabel::contextMenuEvent(event);
    }
}

}  // namespace orlex::framework
