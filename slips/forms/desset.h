// The reduction slip "資產減損單系統": one row of desset at a time, edited directly. Leaving
// the asset number takes the asset's snapshot; Save stores the slip and writes its
// condition into the asset in one transaction; Delete is the framework's.
#pragma once

#include "slips/forms/SlipForm.h"

namespace orlex::slips {

class desset : public SlipForm {
    Q_OBJECT
public:
    explicit desset(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;   // 減損單號
    framework::fgetkey* Astno = nullptr;      // 資產編號
    QPushButton* Assetquery = nullptr;        // ...
    framework::getkey* Astname = nullptr;
    framework::getkey* Getdate = nullptr;
    framework::getkey* Getcost = nullptr;
    framework::getkey* Idcost = nullptr;
    framework::getkey* Totcost = nullptr;
    framework::getkey* Deptno = nullptr;
    QLineEdit* Deptname = nullptr;
    framework::getkey* Inplace = nullptr;
    framework::getkey* Tdepcost = nullptr;
    framework::getkey* Nvalue = nullptr;
    QLineEdit* Unit = nullptr;
    framework::fgetkey* Reasno = nullptr;     // 減損原因代號
    QLineEdit* Reasname = nullptr;
    framework::getkey* Datadate = nullptr;    // 減損日期
    QPushButton* Calendar1 = nullptr;
    framework::getkey* Amount = nullptr;      // 處分金額
    framework::fgetkey* Condno = nullptr;     // 處分狀況
    QLineEdit* Condname = nullptr;
    framework::getkey* Tradeqty = nullptr;
    framework::getkey* Tilde = nullptr;
    framework::getkey* Allowsize = nullptr;
    framework::textget* Remark = nullptr;
    framework::textget* Memo = nullptr;

    void save() override;
    void browse() override;
    // The snapshot of the asset in the asset number field.
    void takeSnapshot();

protected:
    void createMembers() override;
};

}  // namespace orlex::slips
