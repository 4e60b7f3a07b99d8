// The chart form's range window.
#include "accounting/forms/itemsqry.h"

#include "platform/text/Big5.h"

namespace orlex::accounting {

// Collects two account codes and returns them as one fixed-width string. Only confirm writes
// result, so a quit leaves it empty and ask's caller can tell the two apart.
itemsqry::itemsqry(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("itemsqry"), QStringLiteral("請選擇欲查詢之科目代號")) {}

QString itemsqry::ask(const framework::FormEnvironment& environment) {
    itemsqry window(environment);
    window.run();
    return window.result;
}

void itemsqry::createCriteria(QGridLayout& layout) {
    Pchoice_w1 = new framework::pchoice_w(*this, form1());
    Pchoice_w1->Slabel1->setText(QStringLiteral("科目代號 從"));
    // Both ends get the same lookup settings; they differ only in pdispvalue, which sets the
    // starting code.
    for (framework::bgetkey* box : {Pchoice_w1->xbeginno, Pchoice_w1->xendno}) {
        box->pshowform = QStringLiteral("seekitem");
        box->pshowselect = QStringLiteral("items");
        box->pshowkey = QStringLiteral("itemno");
        box->pshoworder = QStringLiteral("itemsn");
        box->setByteWidth(8);
    }
    Pchoice_w1->xbeginno->pdispvalue = 1;
    Pchoice_w1->xendno->pdispvalue = 2;
    addRow(layout, QString(), Pchoice_w1);
}

bool itemsqry::confirm() {
    // The fixed width lets the caller split without a separator: "1101" and "1199" give "1101
    // 1199    ", with the second code starting at offset 8.
    const auto end = [](const framework::bgetkey* box) { return text::big5Pad(box->text().toStdString(), 8); };
    result = QString::fromStdString(end(Pchoice_w1->xbeginno) + end(Pchoice_w1->xendno));
    return true;
}

}  // namespace orlex::accounting
