// Builds the four-entry edit menu over the host layer's entry table.
#include "framework/EditMenu.h"

#include <QMenu>
#include <QPointer>

#include "platform/host/EditMenu.h"

namespace orlex::framework {
namespace {

const char* slotOf(host::EditAction action) {
    switch (action) {
    case host::EditAction::Cut: return "cut";
    case host::EditAction::Copy: return "copy";
    case host::EditAction::Paste: return "paste";
    case host::EditAction::SelectAll: return "selectAll";
    }
    return "";
}

}  // namespace

QMenu* EditMenu::build(QWidget* target, bool english) {
    auto* menu = new QMenu(target);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("EditMenu"));
    QPointer<QWidget> guarded(target);
    for (const host::EditMenuEntry& entry : host::editMenuEntries()) {
        const char* slot = slotOf(entry.action);
        // The form's own menu writes copy as "複  製"; the host table keeps its older caption.
        const QString caption = entry.action == host::EditAction::Copy && !english
                                    ? QStringLiteral("複  製")
                                    : QString::fromStdString(host::editMenuCaption(entry, english));
        menu->addAction(caption, menu, [guarded, slot] {
            if (guarded) QMetaObject::invokeMethod(guarded, slot);
        });
    }
    return menu;
}

}  // namespace orlex::framework
