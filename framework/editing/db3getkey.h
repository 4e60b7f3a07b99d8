// A container of three captioned plain boxes, Stextbox1 to Stextbox3; no behaviour of
// its own.
#pragma once

#include <QFrame>

#include "framework/stextbox.h"

namespace orlex::framework {

class db3getkey : public QFrame {
    Q_OBJECT
public:
    db3getkey(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Db3getkey1"));
    stextbox* Stextbox1;
    stextbox* Stextbox2;
    stextbox* Stextbox3;
};

}  // namespace orlex::framework
