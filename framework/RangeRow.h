// The row both range pickers share: a "from" label, the start box, a "to" label and the
// end box, where a right click on either label or on the end box copies the start value.
#pragma once

#include <QHBoxLayout>
#include <QWidget>

#include "framework/slabel.h"

namespace orlex::framework {

template <typename Box>
void layOutRange(QWidget* owner, slabel* from, Box* begin, slabel* to, Box* end) {
    from->setObjectName(QStringLiteral("Slabel1"));
    to->setObjectName(QStringLiteral("Slabel2"));
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{from, begin, to, end}) layout->addWidget(w);
    const auto copyStartToEnd = [begin, end] { end->setText(begin->text()); };
    from->onRightClick = copyStartToEnd;
    to->onRightClick = copyStartToEnd;
    end->rightClickAction = copyStartToEnd;
}

}  // namespace orlex::framework
