/*
 * Supplies five date-driven report windows with their tables, criterion rows and criteria
 * structures. declareCriteria() builds the rows in the order they are shown and keeps the controls
 * in members; criteria() later reads those members into a plain structure, so it depends on the
 * rows existing. Asset bounds are padded to the code width on the way, while codes typed in other
 * fields are taken as textOf() returns them. Two windows add something of their own: pdayrisk
 * passes a category name to its layout, and pdayasp shows a second date range on demand.
 */
#include "reports/forms/TrackingWindows.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

namespace {
// Both ends of an asset range go through this with 20, the width the Astno rows are declared with;
// the two numbers belong together.
std::string padded(const std::string& code, int width) { return text::big5Pad(code, width); }
}  // namespace

pdaybor::pdaybor(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : TrackingWindow(environment, services, QStringLiteral("pdaybor"), qs("資產借出明細表")) {}

std::vector<std::pair<QString, QString>> pdaybor::tablesRead() const {
    return {{qs("as_broitem"), qs("broitemn")}, {qs("as_brout"), qs("as_broutn")}, {qs("asset"), qs("assetn")},
            {qs("keeper"), qs("keepern")},      {qs("company"), qs("companyn")}};
}

void pdaybor::declareCriteria() {
    // Both ends open on today, so a run with the period left as it is covers a single day.
    Period = todayRange(qs("查詢期間"));
    Datetype = option(qs("日期型態"), {qs("借出日期"), qs("預還日期")});
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Keeperno = codeField(qs("借出人員"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    // criteria() reads these boxes by position, 0 to 4, so the order of the captions is fixed: a
    // caption inserted or moved here needs the indexes there changed as well.
    Reasons = checkBoxes(qs("借出原因"), {qs("檢驗"), qs("測試"), qs("展列"), qs("其他"), qs("全部")});
    Status = option(qs("資料型態"), {qs("已還"), qs("未還"), qs("全部")});
}

LendingCriteria pdaybor::criteria() const {
    LendingCriteria c;
    c.from = dateOf(Period->xbeginno);
    c.to = dateOf(Period->xendno);
    // Handed on as opkey reports it; no translation into a caption or a field name takes place
    // here.
    c.dateType = Datetype->value();
    c.assetFrom = padded(textOf(Astno->xbeginno), 20);
    c.assetTo = padded(textOf(Astno->xendno), 20);
    c.keeper = textOf(Keeperno->Text1);
    c.company = textOf(Titleno->Text1);
    // With 檢驗 and 其他 ticked, inspection and other become true and the rest false. 全部 sets only its
    // own flag, all; the four single flags keep what their boxes show.
    c.inspection = Reasons[0]->isChecked();
    c.test = Reasons[1]->isChecked();
    c.exhibition = Reasons[2]->isChecked();
    c.other = Reasons[3]->isChecked();
    c.all = Reasons[4]->isChecked();
    c.status = Status->value();
    return c;
}

pdaybkin::pdaybkin(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : TrackingWindow(environment, services, QStringLiteral("pdaybkin"), qs("資產歸還明細表")) {}

std::vector<std::pair<QString, QString>> pdaybkin::tablesRead() const {
    return {{qs("as_bkiitem"), qs("bkiitemn")}, {qs("as_bkin"), qs("as_bkinn")}, {qs("asset"), qs("assetn")},
            {qs("as_broitem"), qs("broitemn")}, {qs("astkind"), qs("kindn")}};
}

void pdaybkin::declareCriteria() {
    Period = todayRange(qs("歸還期間"));
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    // The borrower is plain text with no table behind it, and a blank box means all borrowers.
    Borrower = textField(qs("借用人員"), 30, true);
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
}

ReturnCriteria pdaybkin::criteria() const {
    ReturnCriteria c;
    c.from = dateOf(Period->xbeginno);
    c.to = dateOf(Period->xendno);
    c.assetFrom = padded(textOf(Astno->xbeginno), 20);
    c.assetTo = padded(textOf(Astno->xendno), 20);
    c.borrower = textOf(Borrower->Text1);
    c.kind = textOf(Kindno->Text1);
    return c;
}

pdayrisk::pdayrisk(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : TrackingWindow(environment, services, QStringLiteral("pdayrisk"), qs("資產保險明細表")) {}

std::vector<std::pair<QString, QString>> pdayrisk::tablesRead() const {
    return {{qs("as_risk"), qs("riskn")}, {qs("asset"), qs("assetn")}, {qs("astkind"), qs("kindn")},
            {qs("dept"), qs("deptn")},    {qs("company"), qs("companyn")}};
}

void pdayrisk::declareCriteria() {
    Period = todayRange(qs("查詢期間"));
    Datetype = option(qs("日期型態"), {qs("保險止日"), qs("建檔日")});
    Sort = option(qs("排序方式"), {qs("依日期"), qs("依資產編號+日期")});
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Risker = textField(qs("保險公司"), 60, true);
}

InsuranceCriteria pdayrisk::criteria() const {
    InsuranceCriteria c;
    c.from = dateOf(Period->xbeginno);
    c.to = dateOf(Period->xendno);
    c.dateType = Datetype->value();
    c.sort = Sort->value();
    c.department = textOf(Deptno->Text1);
    c.kind = textOf(Kindno->Text1);
    c.company = textOf(Titleno->Text1);
    c.insurer = textOf(Risker->Text1);
    return c;
}

// Looks the category name up from the field, since the criteria hold the code alone. A blank code,
// or one not in astkind, gives a blank lcKindname.
void pdayrisk::addVariables(report::ReportVariables& variables) {
    variables.set("lcKindname", report::ReportValue::text(nameOf(textOf(Kindno->Text1), "astkind", "kindno", "kindname")));
}

pdayasfix::pdayasfix(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : TrackingWindow(environment, services, QStringLiteral("pdayasfix"), qs("資產維修明細表")) {}

std::vector<std::pair<QString, QString>> pdayasfix::tablesRead() const {
    return {{qs("as_asfix"), qs("asfixn")}, {qs("asset"), qs("assetn")}, {qs("reason"), qs("reasonn")},
            {qs("keeper"), qs("keepern")}};
}

void pdayasfix::declareCriteria() {
    Period = todayRange(qs("查詢期間"));
    Datetype = option(qs("日期型態"), {qs("建檔日期"), qs("故障日期"), qs("預計完成日")});
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    // A drop-down filled from the reason table instead of a typed code; its first entry is blank,
    // for no fault chosen.
    Badno = codeList(qs("故障代號"), qs("reason"), qs("reasno"), qs("reasname"), 10);
    Keeperno = codeField(qs("申請人員"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Status = option(qs("資料型態"), {qs("已完成"), qs("未完成"), qs("全部")});
}

RepairCriteria pdayasfix::criteria() const {
    RepairCriteria c;
    c.from = dateOf(Period->xbeginno);
    c.to = dateOf(Period->xendno);
    c.dateType = Datetype->value();
    c.assetFrom = padded(textOf(Astno->xbeginno), 20);
    c.assetTo = padded(textOf(Astno->xendno), 20);
    // codeOf() already returns the code at its full width, 10 as declared, or blank for the first
    // entry, so no padded() call is needed.
    c.fault = codeOf(Badno);
    c.keeper = textOf(Keeperno->Text1);
    c.status = Status->value();
    return c;
}

pdayasp::pdayasp(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : TrackingWindow(environment, services, QStringLiteral("pdayasp"), qs("資產保固明細表")) {}

// The list is fixed and does not look at the criteria, so as_asfix is named even when WithRepairs
// is off.
std::vector<std::pair<QString, QString>> pdayasp::tablesRead() const {
    return {{qs("asset"), qs("assetn")},     {qs("keeper"), qs("keepern")}, {qs("dept"), qs("deptn")},
            {qs("company"), qs("companyn")}, {qs("astkind"), qs("kindn")},  {qs("as_asfix"), qs("asfixn")}};
}

void pdayasp::declareCriteria() {
    // The range tests the warranty end but opens on the register's acquisition dates.
    Pedate = dateRange(qs("保固期間"), qs("asset"), qs("getdate"));
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Datatype = dataTypeOption();
    WithRepairs = checkBox(qs("列維修記錄"));
    Repairdate = todayRange(qs("維修起日"));
    Repairdate->Slabel1->setText(qs("維修起日"));
    // toggled fires only when the tick changes, so the range has to be hidden by hand at the
    // start. From then on the signal drives setVisible() directly: ticking shows the range,
    // unticking hides it. Repairdate must exist before the connect, which takes its pointer as the
    // receiver.
    Repairdate->setVisible(false);
    connect(WithRepairs, &QCheckBox::toggled, Repairdate, &QWidget::setVisible);
}

WarrantyCriteria pdayasp::criteria() const {
    WarrantyCriteria c;
    c.from = dateOf(Pedate->xbeginno);
    c.to = dateOf(Pedate->xendno);
    c.assetFrom = padded(textOf(Astno->xbeginno), 20);
    c.assetTo = padded(textOf(Astno->xendno), 20);
    c.department = textOf(Deptno->Text1);
    c.kind = textOf(Kindno->Text1);
    c.keeper = textOf(Keeperno->Text1);
    c.company = textOf(Titleno->Text1);
    c.dataType = Datatype->value();
    c.withRepairs = WithRepairs->isChecked();
    // Filled even while the range is hidden, when both ends still hold today unless they were
    // edited earlier; withRepairs tells whether repairs were asked for.
    c.repairsFrom = dateOf(Repairdate->xbeginno);
    c.repairsTo = dateOf(Repairdate->xendno);
    // Of the five windows here, only this one passes dateFormat() along with its criteria.
    c.dates = dateFormat();
    return c;
}

}  // namespace orlex::reports
