/*
 * Two depreciation report windows: one selects postings by a date range, the other works on a
 * single month with wider asset filters. declareCriteria() builds the inputs, and some of them get
 * their starting values later, at the membersCreated signal. When the user prints, the base class
 * asks accepted() first and only then lets query() read criteria(). passetlist uses that step to
 * refuse a print without a month, so a query started from run() has one.
 */
#include "reports/forms/DepreciationWindows.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"
#include "reports/forms/TickListPickers.h"

namespace orlex::reports {

// Passes EditState::New as the designed state, where passetlist relies on the base constructor's
// default.
pasdep::pasdep(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pasdep"), qs("期間提列折舊明細表"),
                   int(framework::EditState::New)) {}

std::vector<std::pair<QString, QString>> pasdep::tablesRead() const {
    return {{qs("asdpitem"), qs("asdpitem")}, {qs("asdep"), qs("asdepn")},   {qs("asset"), qs("assetn")},
            {qs("asprice"), qs("aspricen")},  {qs("aspitem"), qs("aspitemp")}, {qs("company"), qs("companyn")},
            {qs("astkind"), qs("kindn")},     {qs("dept"), qs("deptn")}};
}

void pasdep::declareCriteria() {
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Deptno = codeField(qs("所屬部門"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Datadate = dateRange(qs("提列日期"), qs("asdep"), qs("datadate"));
    Format = option(qs("報表格式"), {qs("格式一"), qs("格式二")});
}

// Format is not part of the criteria, so both formats print the same query result.
PeriodDepreciationCriteria pasdep::criteria() const {
    PeriodDepreciationCriteria c;
    c.company = textOf(Titleno->Text1);
    c.kind = textOf(Kindno->Text1);
    c.department = textOf(Deptno->Text1);
    c.postedFrom = dateOf(Datadate->xbeginno);
    c.postedTo = dateOf(Datadate->xendno);
    return c;
}

// A value of 2 selects rpasdep2; other values, including an unset choice, fall back to rpasdep.
QString pasdep::layout() const { return Format->value() == 2 ? qs("rpasdep2") : qs("rpasdep"); }

passetlist::passetlist(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("passetlist"), qs("資產類別折舊統計表")) {}

std::vector<std::pair<QString, QString>> passetlist::tablesRead() const {
    return {{qs("asdpitem"), qs("asdpitem")}, {qs("asdep"), qs("asdepn")},    {qs("asset"), qs("assetn")},
            {qs("company"), qs("companyn")},  {qs("dept"), qs("deptn")},      {qs("keeper"), qs("keepern")},
            {qs("astkind"), qs("kindn")},     {qs("usecond"), qs("condn")},   {qs("items"), qs("itemsn")}};
}

void passetlist::declareCriteria() {
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    // The picker runs at each click on the field's button, and its return value replaces the text
    // in the box.
    Kindlist = listField(qs("資 產 類 別"), 250, [this] { return pickKinds(*this, cKindno); });
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 30, 0, 2);
    Getdate = dateRange(qs("取得期間"), qs("asset"), qs("getdate"));
    Datatype = dataTypeOption();
    Monthno = textField(qs("提列月份"), 6, false);
    // Starts the month at the highest monthno in asdep. If none is stored the box is blank, and
    // accepted() holds back the print until a month is typed.
    connect(this, &stdforms::membersCreated, Monthno, [this] { Monthno->Text1->setText(highest(qs("asdep"), qs("monthno"))); });
    Condlist = listField(qs("資 產 狀 況"), 250, [this] { return pickConditions(*this); });
    Itemno = codeRange(qs("科目代號"), qs("seekitem"), qs("items"), qs("itemno"), 8, 0, 2);
    // The field pointer is captured by value, so a right click fills the box it was made on; a
    // reference to the loop variable would dangle once the loop ends.
    for (framework::bgetkey* field : {Itemno->xbeginno, Itemno->xendno})
        field->rightClickAction = [this, field] { accountByShortCode(field); };
}

// Called by run() before a temporary file or table exists, so a refusal leaves nothing to clean
// up. The focus moves to the month box for the user to type in.
bool passetlist::accepted() {
    if (!isBlank(textOf(Monthno->Text1))) return true;
    messages().msgbox(qs("S 提列月份未輸入，請確認"));
    Monthno->Text1->setFocus();
    return false;
}

// kinds and conditions are passed on as the whole text of their list boxes, without being split
// here.
MonthlyStatisticsCriteria passetlist::criteria() const {
    MonthlyStatisticsCriteria c;
    c.company = textOf(Titleno->Text1);
    c.department = textOf(Deptno->Text1);
    c.kinds = textOf(Kindlist->Text1);
    c.keeper = textOf(Keeperno->Text1);
    c.assetFrom = textOf(Astno->xbeginno);
    c.assetTo = textOf(Astno->xendno);
    c.acquiredFrom = dateOf(Getdate->xbeginno);
    c.acquiredTo = dateOf(Getdate->xendno);
    c.dataType = Datatype->value();
    c.month = textOf(Monthno->Text1);
    c.conditions = textOf(Condlist->Text1);
    c.accountFrom = textOf(Itemno->xbeginno);
    c.accountTo = textOf(Itemno->xendno);
    return c;
}

void passetlist::addVariables(report::ReportVariables& variables) {
    variables.set("cTitkind", report::ReportValue::text("固定資產明細報表"));
    variables.set("lcType", report::ReportValue::text("實存"));
    // The 6 equals the byte width given to the month box in declareCriteria().
    variables.set("cMonthno", report::ReportValue::text(text::big5Pad(textOf(Monthno->Text1), 6)));
}

}  // namespace orlex::reports
