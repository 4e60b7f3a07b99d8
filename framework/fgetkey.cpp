// Labelled code field.
#include "framework/fgetkey.h"

#include <QHBoxLayout>

namespace orlex::framework {

// Builds a caption and a code box side by side, with the box taking all spare width.
fgetkey::fgetkey(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    Label1 = new slabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text1 = new CodeBox(form, CodeBox::Kind::Labelled, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Label1->setBuddy(Text1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Label1);
    layout->addWidget(Text1, 1);
    // Focus given to the whole field lands in the code box, so callers need not reach for Text1.
    setFocusProxy(Text1);
}

}  // namespace orlex::framework
