// Code range picker.
#include "framework/pchoice_w.h"

#include "framework/ExtremeValue.h"
#include "framework/RangeRow.h"
#include "framework/stdforms.h"

namespace orlex::framework {

pchoice_w::pchoice_w(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    Slabel1 = new slabel(this, QStringLiteral("查詢代號 從"));
    xbeginno = new bgetkey(form, this, QStringLiteral("xbeginno"));
    Slabel2 = new slabel(this, QStringLiteral("至"));
    xendno = new bgetkey(form, this, QStringLiteral("xendno"));
    layOutRange(this, Slabel1, xbeginno, Slabel2, xendno);
    connect(&form, &stdforms::membersCreated, this, &pchoice_w::applyStartValues);
}

void pchoice_w::copyStartToEnd() { xendno->setText(xbeginno->text()); }

void pchoice_w::applyStartValues() {
    applyStartValue(xbeginno);
    applyStartValue(xendno);
}

void pchoice_w::applyStartValue(bgetkey* box) {
    if (box->pdispvalue != 1 && box->pdispvalue != 2) return;
    db::DataSession& session = form_.session();
    const std::string selected = session.selectedAlias();
    const bool lowest = box->pdispvalue == 1;
    QString key;
    if (form_.state().getmark(61, 1) == QStringLiteral("1")) {
        const auto value = ExtremeValue::of(session, box->pshowselect, box->pshowkey,
                                            lowest ? ExtremeValue::Which::Lowest : ExtremeValue::Which::Highest);
        if (value) key = QString::fromStdString(value->text());
    } else if (db::Cursor* table = session.cursor(db::lowerName(box->pshowselect.trimmed().toStdString()))) {
        // The first or last row in the order the table is open in.
        if (lowest) {
            table->goTop();
        } else {
            table->goBottom();
        }
        if (!table->eof()) key = QString::fromStdString(table->value(box->pshowkey.trimmed().toStdString()).text());
    }
    box->setText(key);
    if (!selected.empty()) session.select(selected);
}

}  // namespace orlex::framework
