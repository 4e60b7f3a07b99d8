// The period depreciation report "期間提列折舊明細表" (4, 5) and the monthly statistics
// "資產類別折舊統計表" (8, 16).
#pragma once

#include "reports/DepreciationReports.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

// Window for depreciation posted within a period. Its date range starts at the earliest and latest
// datadate found in asdep.
class pasdep : public ReportWindow {
    Q_OBJECT
public:
    pasdep(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::pchoice_x* Datadate = nullptr;
    framework::opkey* Format = nullptr;

    // Needs the widgets from declareCriteria(). A blank date box becomes a default-constructed
    // date, not an error.
    PeriodDepreciationCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return periodDepreciationQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return periodDepreciationColumnTypes(); }
    // Depends on Format alone, so the layout can change between two prints of one open window.
    QString layout() const override;
};

// Window for the monthly statistics. Unlike pasdep it can refuse a print through accepted() and
// adds variables of its own for the layout.
class passetlist : public ReportWindow {
    Q_OBJECT
public:
    passetlist(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::fgetkey* Titleno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::getkey* Kindlist = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::pchoice_w* Astno = nullptr;
    framework::pchoice_x* Getdate = nullptr;
    framework::opkey* Datatype = nullptr;
    // Limited to 6 bytes and the one input whose blank state stops the print.
    framework::getkey* Monthno = nullptr;
    framework::getkey* Condlist = nullptr;
    framework::pchoice_w* Itemno = nullptr;
    // This class uses it just to hand it to pickKinds; criteria() takes the kinds from Kindlist
    // instead.
    QString cKindno;

    MonthlyStatisticsCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    // Returns false after telling the user that the month is absent; run() then ends without a
    // report.
    bool accepted() override;
    ReportQuery query() override { return monthlyStatisticsQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return monthlyStatisticsColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpassetlist"); }
    void addVariables(report::ReportVariables& variables) override;
};

}  // namespace orlex::reports
