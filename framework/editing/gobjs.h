// The lending tile that reads its item and member through server queries (a failed connection is reported).
#pragma once

#include "framework/editing/LendingTile.h"

namespace orlex::framework {

class gobjs : public LendingTile {
public:
    gobjs(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Gobjs1"))
        : LendingTile(form, parent, name, true) {}
};

}  // namespace orlex::framework
