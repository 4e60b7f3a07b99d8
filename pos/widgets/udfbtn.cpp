/*
 * Turns a click into a host procedure call, reading the object name at click time so that a rename
 * redirects it; without a panel host the click does nothing.
 */
#include "pos/widgets/udfbtn.h"

#include "pos/widgets/PanelHost.h"

namespace orlex::pos {

udfbtn::udfbtn(QWidget* parent, const QString& name) : QPushButton(QStringLiteral("Command1"), parent) {
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, &udfbtn::Click);
}

void udfbtn::Click() {
    PanelHost* host = panelHostOf(this);
    if (!host) return;
    const QString procedure = objectName().trimmed() + QStringLiteral("_click");
    if (!host->procedures().run(procedure)) {
        host->pos().msgbox(QStringLiteral("W程式檔") + procedure + QStringLiteral("未建立,請先建立!"));
    }
}

}  // namespace orlex::pos
