/*
 * Implements five report windows that differ mainly in what they declare: the tables opened, the
 * criterion rows, and how those rows become a criteria structure. declareCriteria() creates the
 * controls and stores them in the window's pointers. When a report runs, query() calls criteria(),
 * which reads the controls, and the resulting query fills the report table. The pointers are the
 * state these methods share, so criteria() needs declareCriteria() to have run first. pasmove also
 * makes three of its fields exclude one another and passes a heading to its layout.
 */
#include "reports/forms/SlipWindows.h"

#include "platform/text/Big5.h"
#include "reports/ReportCriteria.h"

namespace orlex::reports {

using framework::EditState;

// The base constructor cannot build the controls: virtual calls made there do not reach this
// class's declareCriteria(), and the nullptr initialisers of the pointers run only after it
// returns. The pointers are therefore still null when construction ends.
pdesset::pdesset(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pdesset"), qs("資產減損明細表")) {}

std::vector<std::pair<QString, QString>> pdesset::tablesRead() const {
    return {{qs("desset"), qs("dessetn")},  {qs("asset"), qs("assetn")},    {qs("dept"), qs("deptn")},
            {qs("reason"), qs("reasonn")},  {qs("usecond"), qs("condn")},   {qs("astkind"), qs("kindn")},
            {qs("company"), qs("companyn")}, {qs("asprice"), qs("aspricen")}};
}

void pdesset::declareCriteria() {
    Reasno = codeField(qs("原因代號"), qs("seekreason"), qs("reason"), qs("reasno"), 10, qs("reasname"));
    Datadate = dateRange(qs("減損日期"), qs("desset"), qs("datadate"));
    Kindno = codeField(qs("資產類別"), qs("seekastkind"), qs("astkind"), qs("kindno"), 10, qs("kindname"));
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
}

// Nothing is cached: each call reads the boxes again, so a changed criterion counts from the next
// call on.
ReductionCriteria pdesset::criteria() const {
    ReductionCriteria c;
    c.reason = textOf(Reasno->Text1);
    c.from = dateOf(Datadate->xbeginno);
    c.to = dateOf(Datadate->xendno);
    c.kind = textOf(Kindno->Text1);
    c.department = textOf(Deptno->Text1);
    c.company = textOf(Titleno->Text1);
    return c;
}

pastran::pastran(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pastran"), qs("資產移轉明細表"), int(EditState::New)) {}

std::vector<std::pair<QString, QString>> pastran::tablesRead() const {
    return {{qs("reason"), qs("reasonn")}, {qs("astran"), qs("astrann")}, {qs("company"), qs("companyn")},
            {qs("dept"), qs("deptn")},     {qs("usecond"), qs("condn")},  {qs("keeper"), qs("keepern")},
            {qs("asset"), qs("assetn")}};
}

void pastran::declareCriteria() {
    // The reason is a range here, so criteria() reads xbeginno and xendno rather than the single
    // Text1 that pdesset reads.
    Reasno = codeRange(qs("原因代號"), qs("seekreason"), qs("reason"), qs("reasno"), 10, 1, 2);
    Datadate = dateRange(qs("異動日期"), qs("astran"), qs("datadate"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10, qs("titlename"));
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
}

TransferCriteria pastran::criteria() const {
    TransferCriteria c;
    c.reasonFrom = textOf(Reasno->xbeginno);
    c.reasonTo = textOf(Reasno->xendno);
    c.from = dateOf(Datadate->xbeginno);
    c.to = dateOf(Datadate->xendno);
    c.company = textOf(Titleno->Text1);
    c.department = textOf(Deptno->Text1);
    c.keeper = textOf(Keeperno->Text1);
    return c;
}

pasmove::pasmove(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pasmove"), qs("期間資產異動明細表"), int(EditState::New)) {}

std::vector<std::pair<QString, QString>> pasmove::tablesRead() const {
    return {{qs("asmove"), qs("asmoven")}, {qs("asmitem"), QString()},   {qs("dept"), qs("deptn")},
            {qs("sup"), qs("supn")},       {qs("usecond"), qs("condn")}, {qs("reason"), qs("reasonn")},
            {qs("asset"), qs("assetn")},   {qs("keeper"), qs("keepern")}, {qs("company"), qs("companyn")}};
}

void pasmove::declareCriteria() {
    Datadate = dateRange(qs("異動日期"), qs("asmove"), qs("datadate"));
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
    Supno = codeField(qs("廠商代號"), qs("seeksup"), qs("sup"), qs("supno"), 10, qs("supname"));
    Deptno = codeField(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Keeperno = codeField(qs("保管人代號"), qs("seekkeeper"), qs("keeper"), qs("keeperno"), 10, qs("keepname"));
    // Must follow the three codeField() calls, as the braces copy the pointers' values at this
    // moment. The lambda captures field by value because the loop variable is gone by the time the
    // signal fires; a reference would dangle.
    for (framework::fgetkey* field : {Supno, Deptno, Keeperno})
        connect(field->Text1, &QLineEdit::editingFinished, this, [this, field] { exclusive(field); });
}

// Example: leaving Supno with S01 in it makes holdsCode true, so Deptno and Keeperno are disabled;
// clearing Supno and leaving it enables both again. left itself is skipped, since disabling it too
// would keep the user from clearing the code.
void pasmove::exclusive(framework::fgetkey* left) {
    const bool holdsCode = !isBlank(textOf(left->Text1));
    for (framework::fgetkey* field : {Supno, Deptno, Keeperno})
        if (field != left) field->setEnabled(!holdsCode);
}

QuantityChangeCriteria pasmove::criteria() const {
    QuantityChangeCriteria c;
    c.from = dateOf(Datadate->xbeginno);
    c.to = dateOf(Datadate->xendno);
    c.company = textOf(Titleno->Text1);
    c.supplier = textOf(Supno->Text1);
    c.department = textOf(Deptno->Text1);
    c.keeper = textOf(Keeperno->Text1);
    return c;
}

// Takes the first code that is not blank, in the order supplier, department, keeper, and looks its
// name up in that code's own table. With a blank supplier and department D01 it asks dept for the
// deptname of D01 and ignores the keeper. When all three are blank, name stays empty.
std::string pasmove::heading() {
    const QuantityChangeCriteria c = criteria();
    std::string name;
    if (!isBlank(c.supplier)) name = nameOf(c.supplier, "sup", "supno", "supname");
    else if (!isBlank(c.department)) name = nameOf(c.department, "dept", "deptno", "deptname");
    else if (!isBlank(c.keeper)) name = nameOf(c.keeper, "keeper", "keeperno", "keepname");
    return quantityChangeHeading(c, name);
}

// Heading and query each call criteria() for themselves, so they agree as long as the fields do
// not change between the two calls.
void pasmove::addVariables(report::ReportVariables& variables) {
    variables.set("lcNo", report::ReportValue::text(heading()));
}

pasidpri::pasidpri(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pasidpri"), qs("資產增減值明細表")) {}

std::vector<std::pair<QString, QString>> pasidpri::tablesRead() const {
    return {{qs("asidpri"), qs("asidprin")}, {qs("dept"), qs("deptn")}, {qs("asset"), qs("assetn")},
            {qs("reason"), qs("reasonn")},   {qs("company"), qs("companyn")}};
}

void pasidpri::declareCriteria() {
    Datadate = dateRange(qs("異動日期"), qs("asidpri"), qs("datadate"));
    Astno = codeRange(qs("資產代號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Deptno = codeRange(qs("部門代號"), qs("seekdept"), qs("dept"), qs("deptno"), 10, 1, 2);
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
}

ValueChangeCriteria pasidpri::criteria() const {
    ValueChangeCriteria c;
    c.from = dateOf(Datadate->xbeginno);
    c.to = dateOf(Datadate->xendno);
    // Asset bounds are padded to 20, the width Astno is declared with, so a bound A001 grows by 16
    // positions. The department bounds go in as textOf() returns them. Change this 20 together
    // with the one in declareCriteria().
    c.assetFrom = text::big5Pad(textOf(Astno->xbeginno), 20);
    c.assetTo = text::big5Pad(textOf(Astno->xendno), 20);
    c.deptFrom = textOf(Deptno->xbeginno);
    c.deptTo = textOf(Deptno->xendno);
    c.company = textOf(Titleno->Text1);
    return c;
}

pasidpri2::pasidpri2(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : ReportWindow(environment, services, QStringLiteral("pasidpri2"), qs("資產增減值統計")) {}

std::vector<std::pair<QString, QString>> pasidpri2::tablesRead() const {
    return {{qs("asidpri"), qs("asidprin")}, {qs("dept"), qs("deptn")}, {qs("asset"), qs("assetn")},
            {qs("reason"), qs("reasonn")},   {qs("company"), qs("companyn")}};
}

void pasidpri2::declareCriteria() {
    Deptno = codeField(qs("所屬部門"), qs("seekdept"), qs("dept"), qs("deptno"), 10, qs("deptname"));
    Datadate = dateRange(qs("異動日期"), qs("asidpri"), qs("datadate"));
    Astno = codeRange(qs("資產編號"), qs("seekasset"), qs("asset"), qs("astno"), 20, 1, 2);
    Titleno = codeField(qs("公司代號"), qs("seekcompany"), qs("company"), qs("titleno"), 10);
}

ValueChangeCriteria pasidpri2::criteria() const {
    // Fills the structure pasidpri also uses, but sets the single department and leaves deptFrom
    // and deptTo at their defaults; pasidpri sets those two and leaves department alone.
    ValueChangeCriteria c;
    c.department = textOf(Deptno->Text1);
    c.from = dateOf(Datadate->xbeginno);
    c.to = dateOf(Datadate->xendno);
    c.assetFrom = text::big5Pad(textOf(Astno->xbeginno), 20);
    c.assetTo = text::big5Pad(textOf(Astno->xendno), 20);
    c.company = textOf(Titleno->Text1);
    return c;
}

}  // namespace orlex::reports
