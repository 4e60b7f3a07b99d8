// A borderless pair of captioned plain boxes, Stextbox1 and Stextbox2; no behaviour of
// its own.
#pragma once

#include <QWidget>

#include "framework/stextbox.h"

namespace orlex::framework {

class dbgetkey : public QWidget {
    Q_OBJECT
public:
    dbgetkey(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Dbgetkey1"));
    stextbox* Stextbox1;
    stextbox* Stextbox2;
};

}  // namespace orlex::framework
