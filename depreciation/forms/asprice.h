// The amortisation plan form "攤提作業管理系統": one asset's plan (asprice_v) and its
// schedule rows (aspitem_v) beside the asset's figures, which it shows but never edits.
// Its buttons run the schedule rules; Save stores plan, rows and the asset's residual in
// one transaction.
#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "depreciation/Plan.h"
#include "depreciation/ScheduleResult.h"
#include "depreciation/ScheduleSettings.h"
#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/scmdbtn.h"
#include "framework/stdforms.h"

namespace orlex::depreciation {

struct AssetFigures;

class asprice : public framework::stdforms {
    Q_OBJECT
public:
    // `print` serves the plan print.
    asprice(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print);

    framework::fgetkey* Fgetkey1 = nullptr;   // 資產編號
    QLineEdit* Astname = nullptr;             // 資產名稱 (F7)
    QLineEdit* Astspec = nullptr;
    QLineEdit* Unit = nullptr;
    QLineEdit* Tradeqty = nullptr;
    QLineEdit* Datadate = nullptr;
    QLineEdit* Chgdate = nullptr;
    QLineEdit* Getdate = nullptr;
    QLineEdit* Condno = nullptr;
    QLineEdit* Condname = nullptr;
    QLineEdit* Kindno = nullptr;
    QLineEdit* Kindname = nullptr;
    QLineEdit* Getcost = nullptr;
    QLineEdit* Inccost = nullptr;
    QLineEdit* Descost = nullptr;
    QLineEdit* Totcost = nullptr;
    QLineEdit* Restcost = nullptr;
    QLineEdit* Tdepcost = nullptr;
    QLineEdit* Nowprice = nullptr;            // 資產現值
    QLineEdit* Nodep = nullptr;               // 未提金額
    framework::opkey* Deptype = nullptr;      // 平均 定率 自訂, never editable
    framework::opkey* Sectype = nullptr;      // 年 月 自訂
    framework::getkey* Depsec = nullptr;      // 期數
    framework::getkey* Donesec = nullptr;     // 已折期數
    framework::getkey* Nodosec = nullptr;     // 剩餘期數
    QLineEdit* Deprate = nullptr;             // 折舊率, shown with mark 202 "1"
    framework::scmdbtn* Generate = nullptr;   // 預攤
    framework::scmdbtn* Extend = nullptr;     // 屆攤
    framework::scmdbtn* Rates = nullptr;      // 計算折舊率 (rates)
    framework::scmdbtn* Recalculate = nullptr;  // 計算折舊率 (columns)
    framework::scmdbtn* AssetQuery = nullptr;   // ...
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;


    // ---- button actions (each acts only in the new and edit states)
    void generate();
    void extend();
    void calculateRates();
    void recalculate();
    void queryAsset();
    // The toolbar's replaced steps.
    void save();
    void removePlan();
    void search();
    void print();
    void browse();

    // Shows the plan of the asset number, or the first plan; the rows follow.
    void showPlan(const QString& astno);
    ScheduleSettings scheduleSettings() const;
    const framework::PrintSetterServices& printServices() const { return print_; }

protected:
    void createMembers() override;
    void initFormSet(const QVariantList& arguments) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFields(QGridLayout& grid);
    void createButtons(QHBoxLayout& row);
    void showAsset();
    bool checkAssetNumber(const QString& code);
    int usefulLifePeriods() const;
    void enterPeriods();
    void leavePeriods();
    void cellMoved(int row, int column);
    bool entryState() const;
    void commitFields();
    Plan readPlan() const;
    AssetFigures readAsset() const;
    void applyResult(const ScheduleResult& result);
    void applyPlan(const Plan& plan);
    void showMessages(const std::vector<std::string>& texts);
    bool ask(std::string_view text);
    void afterNew();
    void startForAsset(const QString& astno);
    void backToBrowse(framework::EditEvent event);

    framework::PrintSetterServices print_;
    QString startAsset_;  // the asset number of a start from the asset card
};

}  // namespace orlex::depreciation
