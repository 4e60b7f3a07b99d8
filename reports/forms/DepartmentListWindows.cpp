/*
 * Two report windows that collect filter values and turn them into criteria for asset lists by
 * department and by location. declareCriteria() builds the input rows and stores the widget
 * pointers; criteria() reads those widgets when a report is printed, and query() in the header
 * passes the result on. The table list from tablesRead() serves twice: the base class opens the
 * tables from it and also takes the pickers' sort tags from it. The widget pointers start null, so
 * criteria() must wait until declareCriteria() has run.
 */
#include "reports/forms/DepartmentListWindows.h"

#include "platform/text/Big5.h"
#include "reports/forms/TickListPickers.h"

namespace orlex::reports {

pastdept::pastdept(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pastdept"), qs("部門資產明細表")) {}

// Pairs of table and index tag. codeField() and codeRange() find a picker's order here by table
// name, so a picker table dropped from this list would leave its picker with an empty order.
std::vector<std::pair<QString, QString>> pastdept::tablesRead() const {
    return {{qs("asset"), qs("assetn")},   {qs("dept"), qs("deptn")},   {qs("keeper"), qs("keepern")}, {qs("asno"), qs("asnon")},
            {qs("company"), qs("companyn")}, {qs("astkind"), qs("kindn")}, {qs("usecond"), qs("condn")}};
}

// The call order fixes both the row order on the form and the order of the parts in the printed
// criteria text.
void pastdept::declareCriteria() {
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Condlist = listField(qs("資產狀況"), 250, [this] { return pickConditions(*this); });
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Deptno = codeRange(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, 1, 2);
    Datadate = dateRange(qs("建檔日期"), qs("asset"), qs("datadate"));
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Datatype = dataTypeOption();
    ByDept = checkBox(qs("依部門列表"));
}

// ByDept has no place in the criteria: ticking it changes the layout, not the rows selected.
DepartmentListCriteria pastdept::criteria() const {
    DepartmentListCriteria c;
    c.company = textOf(Titleno->Text1);
    c.conditions = textOf(Condlist->Text1);
    c.kind = textOf(Kindno->Text1);
    c.deptFrom = textOf(Deptno->xbeginno);
    c.deptTo = textOf(Deptno->xendno);
    c.createdFrom = dateOf(Datadate->xbeginno);
    c.createdTo = dateOf(Datadate->xendno);
    c.keeper = textOf(Keeperno->Text1);
    c.dataType = Datatype->value();
    return c;
}

QString pastdept::layout() const { return ByDept->isChecked() ? qs("rpastdept1") : qs("rpastdept"); }

void pastdept::addVariables(report::ReportVariables& variables) {
    // A blank kind code gives an empty name without a lookup.
    variables.set("cKindname", report::ReportValue::text(nameOf(textOf(Kindno->Text1), "astkind", "kindno", "kindname")));
}

pastin::pastin(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pastin"), qs("固定資產存放表")) {}

std::vector<std::pair<QString, QString>> pastin::tablesRead() const {
    return {{qs("asset"), qs("assetn")},     {qs("keeper"), qs("keepern")}, {qs("dept"), qs("deptn")},
            {qs("company"), qs("companyn")}, {qs("astkind"), qs("kindn")},  {qs("usecond"), qs("condn")}};
}

void pastin::declareCriteria() {
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Getdate = dateRange(qs("取得日期"), qs("asset"), qs("getdate"));
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Keeperno->Text1->pexitcond = true;  // the typed custodian is not checked
    Deptno = codeField(qs("保管部門"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Condno = codeField(qs("目前狀況"), qs("seekusecond"), qs("usecond"), qs("condno"), 5, qs("condname"));
    Datatype = dataTypeOption();
}

LocationListCriteria pastin::criteria() const {
    LocationListCriteria c;
    c.company = textOf(Titleno->Text1);
    c.acquiredFrom = dateOf(Getdate->xbeginno);
    c.acquiredTo = dateOf(Getdate->xendno);
    // The bounds go through big5Pad with 20, the byte width also set on the Astno boxes, so the
    // two numbers need to change together.
    c.assetFrom = text::big5Pad(textOf(Astno->xbeginno), 20);
    c.assetTo = text::big5Pad(textOf(Astno->xendno), 20);
    c.keeper = textOf(Keeperno->Text1);
    c.department = textOf(Deptno->Text1);
    c.kind = textOf(Kindno->Text1);
    c.condition = textOf(Condno->Text1);
    c.dataType = Datatype->value();
    return c;
}

}  // namespace orlex::reports
