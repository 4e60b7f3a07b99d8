// The labelled code field: caption label Label1 and code box Text1. Every data-entry
// window carries one as its key field, Fgetkey1.
#pragma once

#include <QWidget>

#include "framework/CodeBox.h"
#include "framework/slabel.h"

namespace orlex::framework {

class fgetkey : public QWidget {
    Q_OBJECT
public:
    fgetkey(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Fgetkey1"));

    slabel* Label1;
    CodeBox* Text1;
};

}  // namespace orlex::framework
