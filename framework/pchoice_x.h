// The value range: two plain boxes between two labels, each able to start with the
// lowest or highest value of a field of a table. A right click on either label or on
// the end box copies the start into the end.
#pragma once

#include <QWidget>

#include "framework/slabel.h"
#include "framework/stextbox.h"

namespace orlex::framework {

class pchoice_x : public QWidget {
    Q_OBJECT
public:
    pchoice_x(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Pchoice_x1"));

    slabel* Slabel1;
    stextbox* xbeginno;
    slabel* Slabel2;
    stextbox* xendno;

    void copyStartToEnd();
    // Fills the boxes whose pdispvalue is 1 or 2; run once the members exist.
    void applyStartValues();

private:
    void applyStartValue(stextbox* box);
    stdforms& form_;
};

}  // namespace orlex::framework
