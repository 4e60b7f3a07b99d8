/*
 * Builds the criteria page of the asset register and turns what was typed into a query, a layout
 * choice and the layout's variables. declareCriteria() creates the controls and stores them in
 * members that start out null, so it has to run before every other method that reads them.
 * accepted() then checks the posting month and writes its normal form back into the field.
 * query(), layout() and addVariables() read the fields after that, which is how all three come to
 * see the same month.
 */
#include "reports/forms/passet1.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"
#include "reports/forms/TickListPickers.h"

namespace orlex::reports {

passet1::passet1(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("passet1"), QStringLiteral("資產清冊列印")) {}

// asdep and asdpitem, the posting tables, are named whether or not a month is typed, since the
// list does not look at the criteria.
std::vector<std::pair<QString, QString>> passet1::tablesRead() const {
    return {{QStringLiteral("asset"), QStringLiteral("assetn")},   {QStringLiteral("keeper"), QStringLiteral("keepern")},
            {QStringLiteral("dept"), QStringLiteral("deptn")},     {QStringLiteral("company"), QStringLiteral("companyn")},
            {QStringLiteral("astkind"), QStringLiteral("kindn")},  {QStringLiteral("usecond"), QStringLiteral("condn")},
            {QStringLiteral("items"), QStringLiteral("itemsn")},   {QStringLiteral("asdep"), QStringLiteral("asdepn")},
            {QStringLiteral("asdpitem"), QStringLiteral("asdpitem")}};
}

void passet1::declareCriteria() {
    Titleno = codeField(QStringLiteral("公司代號"), QStringLiteral("seekcompany"), QStringLiteral("company"),
                        QStringLiteral("titleno"), 10);
    Deptno = codeField(QStringLiteral("部門代號"), QStringLiteral("seekdept"), QStringLiteral("dept"),
                       QStringLiteral("deptno"), 10, QStringLiteral("deptname"));
    // The callback runs after declareCriteria() has returned, so the state handed to pickKinds()
    // is a member of the window and not a local.
    Kindlist = listField(QStringLiteral("資 產 類 別"), 250, [this] { return pickKinds(*this, cKindno); });
    Keeperno = codeField(QStringLiteral("保管人代號"), QStringLiteral("seekkeeper"), QStringLiteral("keeper"),
                         QStringLiteral("keeperno"), 10, QStringLiteral("keepname"));
    Astno = codeRange(QStringLiteral("資產編號"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                      QStringLiteral("astno"), 30, 0, 2);
    Getdate = dateRange(QStringLiteral("取得期間"), QStringLiteral("asset"), QStringLiteral("getdate"));
    Datatype = dataTypeOption();
    Monthno = textField(QStringLiteral("提列月份"), 6, true);
    Condlist = listField(QStringLiteral("資 產 狀 況"), 250, [this] { return pickConditions(*this); });
    Itemno = codeRange(QStringLiteral("科目代號"), QStringLiteral("seekitem"), QStringLiteral("items"),
                       QStringLiteral("itemno"), 8, 0, 2);
    // Both ends of the range get the short-code lookup. The pointer is captured by value because
    // the loop variable is gone by the time the user clicks.
    for (framework::bgetkey* field : {Itemno->xbeginno, Itemno->xendno})
        field->rightClickAction = [this, field] { accountByShortCode(field); };
    Sort = option(QStringLiteral("排序方式"), {QStringLiteral("依資產編號"), QStringLiteral("依科目代號+資產編號")});
    Pono = textField(QStringLiteral("採購單號"), 20, true);
}

// Called once for the query and again in addVariables(). Codes are passed on as typed, without
// padding; pastkp and pdaychkas pad their asset range at this point instead.
RegisterCriteria passet1::criteria() const {
    RegisterCriteria c;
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
    c.sort = Sort->value();
    c.purchaseOrder = textOf(Pono->Text1);
    return c;
}

// A month is read in the posting slips' code; one the postings could not hold is refused
// here rather than printing every month figure as 0.
bool passet1::accepted() {
    const std::string typed = textOf(Monthno->Text1);
    // No month is a valid choice: it means a register without month figures, and layout() then
    // picks rpasset1.
    if (isBlank(typed)) return true;
    // Mark 31 set to "0" means ROC years, so the same digits can stand for different months under
    // another setting. January 2024 is stored as "11301" in that form: 2024 - 1911 = 113, then
    // month 01.
    const std::string code = postingMonthCode(typed, state().getmark(31, 1) == QStringLiteral("0"));
    // An empty code is the refusal. The field keeps what was typed, so the user can correct it.
    if (code.empty()) {
        messages().msgbox(QStringLiteral("S 提列月份格式輸入錯誤，請確認"));
        return false;
    }
    // Written back so that criteria(), layout() and cMonthno work with the converted code and not
    // with the typed form.
    Monthno->Text1->setText(QString::fromStdString(code));
    return true;
}

QString passet1::layout() const {
    return isBlank(textOf(Monthno->Text1)) ? QStringLiteral("rpasset1") : QStringLiteral("rpasset11");
}

void passet1::addVariables(report::ReportVariables& variables) {
    const RegisterCriteria c = criteria();
    const auto text = [](const std::string& s) { return report::ReportValue::text(s); };
    variables.set("cTitkind", text("固定資產明細報表"));
    variables.set("lcType", text("實存"));
    variables.set("ldBgetdate", report::ReportValue::date(c.acquiredFrom));
    variables.set("ldEgetdate", report::ReportValue::date(c.acquiredTo));
    // The padding is for the layout variables alone; the query gets the unpadded codes from
    // criteria().
    variables.set("lcBastno", text(text::big5Pad(c.assetFrom, 20)));
    variables.set("lcEastno", text(text::big5Pad(c.assetTo, 20)));
    variables.set("cMonthno", text(text::big5Pad(c.month, 6)));
}

}  // namespace orlex::reports
