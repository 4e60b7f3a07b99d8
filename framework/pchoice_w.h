// The code range: two code boxes with pick lists and existence checks between two
// labels, each able to start with the lowest or highest key of the code's table.
#pragma once

#include <QWidget>

#include "framework/bgetkey.h"
#include "framework/slabel.h"

namespace orlex::framework {

class pchoice_w : public QWidget {
    Q_OBJECT
public:
    pchoice_w(stdforms& form, QWidget* parent, const QString& name = QStringLiteral("Pchoice_w1"));

    slabel* Slabel1;
    bgetkey* xbeginno;
    slabel* Slabel2;
    bgetkey* xendno;

    void copyStartToEnd();
    void applyStartValues();

private:
    void applyStartValue(bgetkey* box);
    stdforms& form_;
};

}  // namespace orlex::framework
