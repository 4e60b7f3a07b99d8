// List box with the edit menu.
#include "framework/editing/lbox.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "framework/EditMenu.h"
#include "framework/stdforms.h"

namespace orlex::framework {

// Asks EditMenu for the menu at each request, in the form's current language, and accepts the
// event so that it does not travel on to the parent widget.
lbox::lbox(stdforms& form, QWidget* parent, const QString& name) : QListWidget(parent), form_(form) {
    setObjectName(name);
}

void lbox::contextMenuEvent(QContextMenuEvent* event) {
    EditMenu::build(this, form_.english())->popup(event->globalPos());
    event->accept();
}

}  // namespace orlex::framework
