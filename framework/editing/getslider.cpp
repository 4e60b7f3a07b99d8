// Slider and its value field.
#include "framework/editing/getslider.h"

#include <QVBoxLayout>

#include "framework/stdforms.h"

namespace orlex::framework {

// Copies the slider's value one way into the entry box; nothing here moves the slider when the box
// changes. Both slider signals end in copyValue(), so a drag may write the same number twice,
// which changes nothing.
getslider::getslider(stdforms& form, QWidget* parent, const QString& name) : QFrame(parent), form_(form) {
    setObjectName(name);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Getkey1 = new getkey(form, this);
    Getkey1->Label1->setText(QStringLiteral("目前刻度"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Slider1);
    layout->addWidget(Getkey1);
    connect(Slider1, &QSlider::valueChanged, this, &getslider::copyValue);
    connect(Slider1, &QSlider::sliderMoved, this, &getslider::copyValue);
}

void getslider::copyValue(int value) {
    if (!EditStateMachine::isEntry(form_.pCondflag())) return;
    Getkey1->Text1->setText(QString::number(value));
    // Only a bound box has a field to take the value; an unbound one just keeps the text.
    if (Getkey1->Text1->binding().bound()) Getkey1->Text1->acceptField();
}

}  // namespace orlex::framework
