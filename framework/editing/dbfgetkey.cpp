// Captioned pair of code fields.
#include "framework/editing/dbfgetkey.h"

#include "framework/editing/CaptionedFields.h"

namespace orlex::framework {

// Lays two captioned code fields in a grid; create() returns them in order, so index 0 becomes
// Bgetkey1 and index 1 Bgetkey2.
dbfgetkey::dbfgetkey(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    const auto boxes = CaptionedFields::create<bgetkey>(form, this, new QGridLayout(this), 2, QStringLiteral("Bgetkey"));
    Bgetkey1 = boxes[0];
    Bgetkey2 = boxes[1];
}

}  // namespace orlex::framework
