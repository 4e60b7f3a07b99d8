// The allocation report's criteria, its month check and its table and headings.
#include "depreciation/forms/pdepasrate.h"

#include <algorithm>

#include "depreciation/posting/MonthCode.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "reports/ReportCriteria.h"
#include "reports/forms/TickListPickers.h"

namespace orlex::depreciation {

// Turns the window's criteria into a printed table of one month's charges spread over departments.
// The month check in accepted holds back a print without a month; criteria then gathers the
// controls' values for buildTable, which fills built_. addVariables reads its column headings from
// built_, so it needs a table built beforehand with the same criteria.
pdepasrate::pdepasrate(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pdepasrate"), qs("部門資產攤提分攤明細")) {}

std::vector<std::pair<QString, QString>> pdepasrate::tablesRead() const {
    return {{qs("asdpitem"), qs("asdpitem")}, {qs("asdep"), qs("asdepn")},   {qs("asset"), qs("assetn")},
            {qs("dpditem"), qs("dpditemn")},  {qs("dept"), qs("deptn")},     {qs("astkind"), qs("kindn")},
            {qs("keeper"), qs("keepern")},    {qs("company"), qs("companyn")}, {qs("usecond"), qs("condn")}};
}

// The mask is replaced before the fields are declared. With two decimals it becomes
// 99999999999.99: eleven digits, the point and two decimals make the fourteen places.
void pdepasrate::declareCriteria() {
    // This report's amount mask has no thousands separators: fourteen places in all.
    state().cAmopic = QString::fromStdString(text::getimk(14, state().cAmodec.toStdString()));
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Getdate = dateRange(qs("取得期間"), qs("asset"), qs("getdate"));
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    Condlist = listField(qs("資 產 狀 況"), 250, [this] { return reports::pickConditions(*this); });
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Datatype = dataTypeOption();
    Monthno = textField(qs("提列月份"), 6, false);
    // The proposed month is set on membersCreated, since Text1 is reached through a field that is
    // only declared here. Mark 31 "0" asks for an ROC year, other values for a Gregorian one:
    // 2024/03/15 then gives 202403.
    connect(this, &stdforms::membersCreated, Monthno, [this] {
        const bool rocYear = state().getmark(31, 1) == QStringLiteral("0");
        Monthno->Text1->setText(QString::fromStdString(monthCodeOf(state()._xtoday, rocYear)));
    });
    Format = option(qs("輸出格式"), {qs("分攤表(簡)"), qs("完整")});
}

bool pdepasrate::accepted() {
    if (!reports::isBlank(textOf(Monthno->Text1))) return true;
    messages().msgbox(qs("S 查詢月份未輸入,請檢查"));
    Monthno->Text1->setFocus();
    return false;
}

// Takes the values as they stand in the controls at the time of the call, so a later change needs
// a new table.
AllocationReportCriteria pdepasrate::criteria() const {
    AllocationReportCriteria c;
    c.monthno = textOf(Monthno->Text1);
    c.assetFrom = textOf(Astno->xbeginno);
    c.assetTo = textOf(Astno->xendno);
    c.acquiredFrom = dateOf(Getdate->xbeginno);
    c.acquiredTo = dateOf(Getdate->xendno);
    c.company = textOf(Titleno->Text1);
    c.department = textOf(Deptno->Text1);
    c.kind = textOf(Kindno->Text1);
    c.keeper = textOf(Keeperno->Text1);
    c.conditions = textOf(Condlist->Text1);
    c.dataType = Datatype->value();
    // Text that is no number counts as 0 decimals, and larger settings stop at 4. addVariables
    // repeats this clamp so that the layout and the table agree.
    c.decimals = std::clamp(state().cAmodec.toInt(), 0, 4);
    return c;
}

db::Cursor* pdepasrate::buildTable(const std::filesystem::path& file, const std::string& alias, const std::string&,
                                   db::DbResult* result) {
    built_ = buildAllocationReport(session(), criteria(), file, alias);
    // The result is handed over before success is tested, so a caller that gets no cursor still
    // learns why.
    if (result) *result = built_.result;
    return built_.ok() ? session().cursor(alias) : nullptr;
}

// Option 2 is the full format; any other value falls back to the short one.
QString pdepasrate::layout() const { return Format->value() == 2 ? qs("rpdepasrate2") : qs("rpdepasrate"); }

void pdepasrate::addVariables(report::ReportVariables& variables) {
    using report::ReportValue;
    // The variable names count from 1 and the arrays from 0: cDeptno1 comes from names[0].
    for (int n = 1; n <= kDepartmentColumns; ++n) {
        const std::size_t at = std::size_t(n - 1);
        variables.set("cDeptno" + std::to_string(n), ReportValue::text(built_.names[at]));
        variables.set("cName" + std::to_string(n), ReportValue::text(built_.codes[at]));
    }
    variables.set("nAmodec", ReportValue::number(text::Decimal(std::clamp(state().cAmodec.toInt(), 0, 4))));
    variables.set("cMonthno", ReportValue::text(text::big5Pad(textOf(Monthno->Text1), 6)));
}

}  // namespace orlex::depreciation
