// Value range picker.
#include "framework/pchoice_x.h"

#include "framework/ExtremeValue.h"
#include "framework/RangeRow.h"
#include "framework/stdforms.h"

namespace orlex::framework {

pchoice_x::pchoice_x(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    Slabel1 = new slabel(this, QStringLiteral("查詢範圍 從"));
    xbeginno = new stextbox(form, this, QStringLiteral("xbeginno"));
    Slabel2 = new slabel(this, QStringLiteral("至"));
    xendno = new stextbox(form, this, QStringLiteral("xendno"));
    layOutRange(this, Slabel1, xbeginno, Slabel2, xendno);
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
