// The custody cards "資產保管卡列印" (8, 7): one rpastkp run per asset, in the register's
// stored order, each fed the values of that one asset.
#pragma once

#include "reports/CustodyCards.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

class pastkp : public ReportWindow {
    Q_OBJECT
public:
    pastkp(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::opkey* Datatype = nullptr;

    CardCriteria criteria() const;

protected:
    bool columnsDeclared() const override { return true; }
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return cardQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return cardColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpastkp"); }
    void produce(const framework::PrintRequest& request, db::Cursor& table) override;
};

}  // namespace orlex::reports
