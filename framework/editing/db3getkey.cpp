// Three captioned plain boxes in a framed container.
#include "framework/editing/db3getkey.h"

#include "framework/editing/CaptionedFields.h"

namespace orlex::framework {

db3getkey::db3getkey(stdforms& form, QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    const auto boxes = CaptionedFields::create<stextbox>(form, this, new QGridLayout(this), 3, QStringLiteral("Stextbox"));
    Stextbox1 = boxes[0];
    Stextbox2 = boxes[1];
    Stextbox3 = boxes[2];
}

}  // namespace orlex::framework
