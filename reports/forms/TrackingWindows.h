// The tracking lists of the reports pad: lending "資產借出明細表" (8, 11), return
// "資產歸還明細表" (8, 12), insurance "資產保險明細表" (8, 10), repair "資產維修明細表"
// (8, 13) and warranty "資產保固明細表" (8, 15). Each answers "S 查無資料" when nothing
// is left.
#pragma once

#include "reports/TrackingLists.h"
#include "reports/forms/ReportWindow.h"

namespace orlex::reports {

// Shared base of the five list windows below. It settles two questions for all of them, while each
// window still brings its own tables, criteria, query, columns and layout name. A list that must
// answer an empty result in its own way, as pastkp does in produce(), does not belong under it.
class TrackingWindow : public ReportWindow {
    Q_OBJECT
public:
    using ReportWindow::ReportWindow;

protected:
    bool checksEmpty() const override { return true; }
    // This goes with columnTypes(), which each window below overrides. A window added here has to
    // declare its columns in the same way for this answer to hold.
    bool columnsDeclared() const override { return true; }
};

// The control pointers start out null, so criteria(), and with it query(), is of use only once
// declareCriteria() has built the controls. The same order holds for the other windows here.
class pdaybor : public TrackingWindow {
    Q_OBJECT
public:
    pdaybor(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Period = nullptr;
    framework::opkey* Datetype = nullptr;
    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    // The position of a box matters as well as its caption: ListReportMenuTest ticks Reasons[4],
    // the 全部 box, to bring in a lending whatever its reason.
    std::vector<framework::chkbox*> Reasons;  // 檢驗, 測試, 展列, 其他, 全部
    // Works together with Reasons. On the start values of both, a lending of 2 pieces that came
    // back as 2 is not listed; the menu test gets it printed by ticking 全部 and choosing button(3)
    // here.
    framework::opkey* Status = nullptr;

    LendingCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    // The criteria are gathered again on each call and nothing is kept from an earlier run, so one
    // window can be run repeatedly with changed fields.
    ReportQuery query() override { return lendingQuery(criteria()); }
    // Takes no criteria: the report table has the same columns whatever the user selects.
    std::vector<db::FieldDef> columnTypes() const override { return lendingColumnTypes(); }
    // One fixed layout, unlike passet1, which picks its layout by a criterion.
    QString layout() const override { return QStringLiteral("rpdaybor"); }
};

class pdaybkin : public TrackingWindow {
    Q_OBJECT
public:
    pdaybkin(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Period = nullptr;
    framework::pchoice_w* Astno = nullptr;
    // A plain getkey, the type passet1 receives from textField() and listField(); the code fields
    // that come with a seek form are fgetkey.
    framework::getkey* Borrower = nullptr;
    framework::fgetkey* Kindno = nullptr;

    ReturnCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return returnQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return returnColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpdaybkin"); }
};

class pdayrisk : public TrackingWindow {
    Q_OBJECT
public:
    pdayrisk(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Period = nullptr;
    framework::opkey* Datetype = nullptr;
    framework::opkey* Sort = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::getkey* Risker = nullptr;

    InsuranceCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return insuranceQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return insuranceColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpdayrisk"); }
    // The one window of this header that adds layout variables of its own; the other four leave
    // this step to the base class.
    void addVariables(report::ReportVariables& variables) override;
};

class pdayasfix : public TrackingWindow {
    Q_OBJECT
public:
    pdayasfix(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Period = nullptr;
    framework::opkey* Datetype = nullptr;
    framework::pchoice_w* Astno = nullptr;
    // Repair slips hold a reason code here: the menu test stores badno "R1", which is a reasno of
    // the reason table.
    framework::combo* Badno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::opkey* Status = nullptr;

    RepairCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return repairQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return repairColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpdayasfix"); }
};

class pdayasp : public TrackingWindow {
    Q_OBJECT
public:
    pdayasp(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services);

    framework::pchoice_x* Pedate = nullptr;
    framework::pchoice_w* Astno = nullptr;
    framework::fgetkey* Deptno = nullptr;
    framework::fgetkey* Kindno = nullptr;
    framework::fgetkey* Keeperno = nullptr;
    framework::fgetkey* Titleno = nullptr;
    framework::opkey* Datatype = nullptr;
    // Governs Repairdate below, so the two have to be read together: the repair period has a
    // meaning only while this box is ticked.
    framework::chkbox* WithRepairs = nullptr;
    framework::pchoice_x* Repairdate = nullptr;  // shown only while WithRepairs is ticked

    WarrantyCriteria criteria() const;

protected:
    std::vector<std::pair<QString, QString>> tablesRead() const override;
    void declareCriteria() override;
    ReportQuery query() override { return warrantyQuery(criteria()); }
    std::vector<db::FieldDef> columnTypes() const override { return warrantyColumnTypes(); }
    QString layout() const override { return QStringLiteral("rpdayasp"); }
};

}  // namespace orlex::reports
