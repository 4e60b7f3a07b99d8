// The department allocation report "部門資產攤提分攤明細": one month's posted charges spread
// over departments by the assets' allocation shares, in the short (rpdepasrate) or the
// full (rpdepasrate2) format, with the department headings cDeptno1..15 (names) and
// cName1..15 (codes).
#pragma once

#include "depreciation/allocation/AllocationReport.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::depreciation {

class pdepasrate : public reports::ReportWindow {
    Q_OBJECT
public:
    pdepasrate(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::pchoice_x* Getdate = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::getkey* Condlist = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::opkey* Datatype = nullptr;
    framework::getkey* Monthno = nullptr;
    framework::opkey* Format = nullptr;

    AllocationReportCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    bool accepted() override;
    reports::ReportQuery query() override { return {}; }
    db::Cursor* buildTable(const std::filesystem::path& file, const std::string& alias, const std::string& scratch,
                           db::DbResult* result) override;
    QString layout() const override;
    void addVariables(report::ReportVariables& variables) override;

private:
    AllocationReportTable built_;
};

}  // namespace orlex::depreciation
