// The fixed-asset register "資產清冊列印" (8, 1): twelve criteria, one line per asset with
// its names and, for a posting month, the month's figures; rpasset1, or rpasset11 with a
// month.
#pragma once

#include "reports/RegisterReport.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

class passet1 : public ReportWindow {
    Q_OBJECT
public:
    passet1(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::getkey* Kindlist = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::pchoice_w* Astno = nullptr;
    framework::pchoice_x* Getdate = nullptr;
    framework::opkey* Datatype = nullptr;
    framework::getkey* Monthno = nullptr;
    framework::getkey* Condlist = nullptr;
    framework::pchoice_w* Itemno = nullptr;
    framework::opkey* Sort = nullptr;
    framework::getkey* Pono = nullptr;
    QString cKindno;

    RegisterCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return registerQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return registerColumnTypes(); }
    bool accepted() override;
    QString layout() const override;
    void addVariables(report::ReportVariables& variables) override;
};

}  // namespace orlex::reports
