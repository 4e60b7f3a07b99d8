// The department list "部門資產明細表" (8, 2) and the location list "固定資產存放表" (8, 6).
#pragma once

#include "reports/DepartmentLists.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

// Window for the department list. The pointers below are filled by declareCriteria(), which
// creates the widgets under form1(); this class does not delete them.
class pastdept : public ReportWindow {
    Q_OBJECT
public:
    pastdept(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Titleno = nullptr;
    framework::getkey* Condlist = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::pchoice_w* Deptno = nullptr;
    framework::pchoice_x* Datadate = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::opkey* Datatype = nullptr;
    framework::chkbox* ByDept = nullptr;

    // Takes a snapshot of the widgets at the moment of the call and stores nothing in the window.
    DepartmentListCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    // Builds the criteria afresh for each print, so edits made between two prints take effect.
    ReportQuery query() override { return departmentListQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return departmentListColumnTypes(); }
    // With true here, run() answers an empty table with a no-data message and skips printing.
    bool checksEmpty() const override { return true; }
    QString layout() const override;
    void addVariables(report::ReportVariables& variables) override;
};

// Window for the location list. It has one fixed layout and overrides neither columnTypes() nor
// checksEmpty(), so the base class decides both.
class pastin : public ReportWindow {
    Q_OBJECT
public:
    pastin(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Titleno = nullptr;
    framework::pchoice_x* Getdate = nullptr;
    // criteria() pads both ends of this range, while the single codes are passed on as typed.
    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Condno = nullptr;
    framework::opkey* Datatype = nullptr;

    LocationListCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return locationListQuery(criteria()); }
    QString layout() const override { return QStringLiteral("rpastin"); }
};

}  // namespace orlex::reports
