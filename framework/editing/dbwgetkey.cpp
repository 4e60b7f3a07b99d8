// Seven date boxes, four bare buttons and a label.
#include "framework/editing/dbwgetkey.h"

#include <QGridLayout>

namespace orlex::framework {

// Fills a three-row grid: the label spans all seven columns, the date boxes take the second row
// and the buttons the first four columns of the third.
dbwgetkey::dbwgetkey(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QGridLayout(this);
    Slabel1 = new slabel(this, QStringLiteral("說明"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    layout->addWidget(Slabel1, 0, 0, 1, 7);
    for (int i = 1; i <= 7; ++i) {
        auto* box = new StrictDateBox(form, this, QStringLiteral("Stextbox") + QString::number(i));
        box->setObjectName(QStringLiteral("Stextbox") + QString::number(i));
        layout->addWidget(box, 1, i - 1);
        Stextbox << box;
    }
    // The list counts from 0, so this is Stextbox3; hidden rather than left out, it keeps
    // Stextbox4 at index 3.
    Stextbox[2]->hide();
    for (int i = 1; i <= 4; ++i) {
        auto* button = new scmdbtn(this, QStringLiteral("Scmdbtn") + QString::number(i), QString());
        layout->addWidget(button, 2, i - 1);
        Scmdbtn << button;
    }
}

}  // namespace orlex::framework
