// Value range picker.
#include "framework/pchoice_x.h"

#include <QHBoxLayout>

#include "framework/ExtremeValue.h"
#include "framework/stdforms.h"

namespace orlex::framework {

pchoice_x::pchoice_x(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    Slabel1 = new slabel(this, QStringLiteral("查詢範圍 從"));
    Slabel1->setObjectName(QStringLiteral("Slabel1"));
    xbeginno = new stextbox(form, this, QStringLiteral("xbeginno"));
    Slabel2 = new slabel(this, QStringLiteral("至"));
    Slabel2->setObjectName(QStringLiteral("Slabel2"));
    xendno = new stextbox(form, this, QStringLiteral("xendno"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Slabel1, xbeginno, Slabel2, xendno}) layout->addWidget(w);
    Slabel1->onRightClick = [this] { copyStartToEnd(); };
    Slabel2->onRightClick = [this] { copyStartToEnd(); };
    xendno->rightClickAction = [this] { copyStartToEnd(); };
    connect(&form, &stdforms::membersCreated, this, &pchoice_x::applyStartValues);
}

void pchoice_x::copyStartToEnd() { xendno->setText(xbeginno->text()); }

void pchoice_x::applyStartValues() {
    applyStartValue(xbeginno);
    applyStartValue(xendno);
}

void pchoice_x::applyStartValue(stextbox* box) {
    if (box->pdispvalue != 1 && box->pdispvalue != 2) return;
    db::DataSession& session = form_.session();
    const std::string selected = session.selectedAlias();
    const auto which = box->pdispvalue == 1 ? ExtremeValue::Which::Lowest : ExtremeValue::Which::Highest;
    const auto value = ExtremeValue::of(session, box->pdispselect, box->pdispkey, which);
    box->setText(value ? FieldBinding::displayText(*value, form_.dateFormat()) : QString());
    if (!selected.empty()) session.select(selected);
}

}  // namespace orlex::framework
