// Captioned pair of plain boxes.
#include "framework/editing/dbgetkey.h"

#include "framework/editing/CaptionedFields.h"

namespace orlex::framework {

// Lays two captioned plain boxes in a grid; create() returns them in order, so index 0 becomes
// Stextbox1 and index 1 Stextbox2.
dbgetkey::dbgetkey(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    const auto boxes = CaptionedFields::create<stextbox>(form, this, new QGridLayout(this), 2, QStringLiteral("Stextbox"));
    Stextbox1 = boxes[0];
    Stextbox2 = boxes[1];
}

}  // namespace orlex::framework
