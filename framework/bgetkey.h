// The bare code box of detail-grid columns and code ranges.
#pragma once

#include "framework/CodeBox.h"

namespace orlex::framework {

class bgetkey : public CodeBox {
    Q_OBJECT
public:
    bgetkey(stdforms& form, QWidget* parent, const QString& name);
};

}  // namespace orlex::framework
