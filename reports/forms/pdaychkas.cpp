/*
 * Collects the criteria of the stock-take list and gives its layout the amount format.
 * declareCriteria() builds the controls, criteria() reads them each time the query is made, and
 * addVariables() adds two values taken from the settings and not from the form. The control
 * members are null until declareCriteria() has run.
 */
#include "reports/forms/pdaychkas.h"

#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"

namespace orlex::reports {

pdaychkas::pdaychkas(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pdaychkas"), qs("資產盤點明細表")) {}

// chkaitem and chkas are the count slips. The other five tables describe the asset, so the list
// shows its department, category and custodian as they are now.
std::vector<std::pair<QString, QString>> pdaychkas::tablesRead() const {
    return {{qs("chkaitem"), qs("chkaitemn")}, {qs("chkas"), qs("chkasn")}, {qs("asset"), qs("assetn")},
            {qs("keeper"), qs("keepern")},     {qs("dept"), qs("deptn")},   {qs("astkind"), qs("kindn")},
            {qs("company"), qs("companyn")}};
}

void pdaychkas::declareCriteria() {
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    // Bound to datadate of chkas, the field from which the period takes its opening dates.
    Period = dateRange(qs("盤點期間"), qs("chkas"), qs("datadate"));
}

StockTakeCriteria pdaychkas::criteria() const {
    StockTakeCriteria c;
    c.from = dateOf(Period->xbeginno);
    c.to = dateOf(Period->xendno);
    // Only the asset bounds are padded, to the 20 characters declared for the range; the other
    // codes go on as typed.
    c.assetFrom = text::big5Pad(textOf(Astno->xbeginno), 20);
    c.assetTo = text::big5Pad(textOf(Astno->xendno), 20);
    c.company = textOf(Titleno->Text1);
    c.department = textOf(Deptno->Text1);
    c.kind = textOf(Kindno->Text1);
    c.keeper = textOf(Keeperno->Text1);
    return c;
}

// The amount mask as this list's layout reads it: 14 characters with the decimals of
// the amount setting.
void pdaychkas::addVariables(report::ReportVariables& variables) {
    // Mark 201 is read once and feeds both variables, so the number of decimals and the mask
    // cannot disagree. A setting of "2" gives a mask with two decimals.
    const std::string decimals = state().getmark(201, 1).toStdString();
    variables.set("cAmodec", report::ReportValue::text(decimals));
    variables.set("cAmopic", report::ReportValue::text(text::getimk(14, decimals)));
}

}  // namespace orlex::reports
