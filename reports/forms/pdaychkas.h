// The stock-take detail list "資產盤點明細表" (8, 14): asset range, department, category,
// custodian and company of the assets as they stand, and the count period, which opens
// on the earliest and latest count dates of the stored slips.
#pragma once

#include "reports/StockTakeList.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

class pdaychkas : public ReportWindow {
    Q_OBJECT
public:
    pdaychkas(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::pchoice_x* Period = nullptr;

    StockTakeCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return stockTakeQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return stockTakeColumnTypes(); }
    bool columnsDeclared() const override { return true; }
    QString layout() const override { return QStringLiteral("rpdaychkas"); }
    void addVariables(report::ReportVariables& variables) override;
};

}  // namespace orlex::reports
