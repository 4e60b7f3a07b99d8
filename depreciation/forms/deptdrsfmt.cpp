// The allocation query window's one field and its answer.
#include "depreciation/forms/deptdrsfmt.h"

#include "platform/text/Big5.h"

namespace orlex::depreciation {

// Asks for one asset number and passes the answer through state().cAstno. ask() runs the window
// and reads that value afterwards, whether confirm() or cancelled() wrote it, so callers must test
// for NOSHOW before using it as a number.
deptdrsfmt::deptdrsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("stdforms"), QStringLiteral("部門分攤比例查詢視窗")) {}

QString deptdrsfmt::ask(const framework::FormEnvironment& environment) {
    deptdrsfmt window(environment);
    window.run();
    return window.state().cAstno;
}

void deptdrsfmt::createCriteria(QGridLayout& layout) {
    Astno = new framework::fgetkey(*this, form1(), QStringLiteral("Astno"));
    Astno->Label1->setText(QStringLiteral("資產編號"));
    Astno->Text1->pshowform = QStringLiteral("seekdeptdrate");
    Astno->Text1->pshowselect = QStringLiteral("deptdrate");
    Astno->Text1->pshowkey = QStringLiteral("astno");
    Astno->Text1->pshoworder = QStringLiteral("dpdraten");
    Astno->Text1->setByteWidth(20);
    addRow(layout, QString(), Astno);
}

bool deptdrsfmt::confirm() {
    // Width is counted in Big5 bytes, where a Chinese character takes two, so the padding agrees
    // with the 20-byte limit of the box.
    state().cAstno = QString::fromStdString(text::big5Pad(Astno->Text1->text().toStdString(), 20));
    return true;
}

void deptdrsfmt::cancelled() { state().cAstno = QStringLiteral("NOSHOW"); }

}  // namespace orlex::depreciation
