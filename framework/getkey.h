// The labelled entry field: caption label Label1 and text box Text1. Its caption is also
// the name of its phrase group.
#pragma once

#include <QWidget>

#include "framework/TextBox.h"
#include "framework/slabel.h"

namespace orlex::framework {

class getkey : public QWidget {
    Q_OBJECT
public:
    getkey(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Getkey1"));

    slabel* Label1;
    TextBox* Text1;
};

}  // namespace orlex::framework
