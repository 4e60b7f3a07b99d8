// A borderless pair of captioned code fields, Bgetkey1 and Bgetkey2, bringing their
// pick lists and checks; no behaviour of its own.
#pragma once

#include <QWidget>

#include "framework/bgetkey.h"

namespace orlex::framework {

class dbfgetkey : public QWidget {
    Q_OBJECT
public:
    dbfgetkey(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Dbfgetkey1"));
    bgetkey* Bgetkey1;
    bgetkey* Bgetkey2;
};

}  // namespace orlex::framework
