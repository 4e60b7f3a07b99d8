// The lending tile that reads its item and member from local tables.
#pragma once

#include "framework/editing/LendingTile.h"

namespace orlex::framework {

class gobj : public LendingTile {
public:
    gobj(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Gobj1"))
        : LendingTile(form, parent, name, false) {}
};

}  // namespace orlex::framework
