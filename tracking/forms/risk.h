// The insurance form "資產保險資料管理系統": one insurance record of as_risk at a time, edited
// in the table itself with one row buffered and saved unforced by the framework. New shows
// the next serial number (marks 318, 319); Save takes it.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"

namespace orlex::tracking {

class SlipNumbering;

class risk : public framework::stdforms {
    Q_OBJECT
public:
    explicit risk(const framework::FormEnvironment& environment);
    ~risk() override;

    framework::fgetkey* Fgetkey1 = nullptr;   // 資保編號
    framework::fgetkey* Astno = nullptr;      // 資產編號
    QPushButton* AssetQuery = nullptr;        // ...
    QLineEdit* Astname = nullptr;
    QLineEdit* Astspec = nullptr;
    QLineEdit* Getdate = nullptr;
    QLineEdit* Getcost = nullptr;
    framework::fgetkey* Kindno = nullptr;     // 資產類別
    QLineEdit* Kindname = nullptr;
    framework::getkey* Datadate = nullptr;    // 建立日期
    framework::getkey* Risker = nullptr;
    framework::getkey* Riskno = nullptr;
    framework::getkey* Rbdate = nullptr;
    framework::getkey* Redate = nullptr;
    framework::getkey* Riskshare = nullptr;   // 共保方式, with the phrase picker
    framework::getkey* Amount = nullptr;
    framework::getkey* Ramount = nullptr;
    framework::getkey* Rrate = nullptr;
    framework::textget* Rem = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    void newRecord();
    void save();
    void search();
    void browse();
    // Goes to the record with that number, or to the first one.
    void showRecord(const QString& rtradeno);

protected:
    void load() override;
    void createMembers() override;

private:
    void showNames();
    std::unique_ptr<SlipNumbering> numbers_;
};

}  // namespace orlex::tracking
