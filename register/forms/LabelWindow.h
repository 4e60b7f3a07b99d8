// The frame of the two label windows (plabelc, pasbarcode): criteria on the report
// window kit, and the label run behind the print setter: the selection becomes the
// working table, the copies list plabbroc sets each asset's copies, the print table
// repeats each row by its copies with only the label's nine fields, and the layout runs
// over it. Both tables have names of their own and are removed on every way out.
#pragma once

#include <functional>

#include "register/LabelRun.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::assets {

class LabelWindow : public reports::ReportWindow {
    Q_OBJECT
public:
    LabelWindow(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                const QString& name, const QString& caption);

    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::opkey* Datatype = nullptr;

    // The caller's cOkmark: "1" go on, "2" the copies list was cancelled.
    QString cOkmark = QStringLiteral("1");
    // Opens the asset query window asetsfmt (its answer in state().cAstno); tests replace it.
    std::function<void(const framework::FormEnvironment&)> queryAsset;
    // Where the last print table lived (for checks that it is gone).
    const QString& lastPrintPath() const { return lastPrintPath_; }

    LabelCriteria labelCriteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    reports::ReportQuery query() override { return labelQuery(labelCriteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return {db::FieldDef::N("nusey", 2, 0)}; }
    void produce(const framework::PrintRequest& request, db::Cursor& table) override;

    // The asset-number range with its right click on either end.
    void declareAssetRange();
    // Category, department, custodian and company fields.
    void declareCodes();
    // Sets cOkmark "1", opens the copies list over the selected table and keeps its answer;
    // false when it was cancelled.
    bool askCopies();
    framework::FormEnvironment dialogEnvironment() const;

private:
    void queryInto(framework::bgetkey* end);
    QString lastPrintPath_;
};

}  // namespace orlex::assets
