// The insurance form "資產保險資料管理系統": one insurance record of as_risk at a time, a
// single-record form whose serial numbers follow marks 318 and 319.
#pragma once

#include <QLineEdit>

#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/textget.h"
#include "tracking/forms/SingleRecordForm.h"

namespace orlex::tracking {

class risk : public SingleRecordForm {
    Q_OBJECT
public:
    explicit risk(const framework::FormEnvironment& environment);
    ~risk() override;

    QLineEdit* Getdate = nullptr;
    QLineEdit* Getcost = nullptr;
    framework::fgetkey* Kindno = nullptr;     // 資產類別
    QLineEdit* Kindname = nullptr;
    framework::getkey* Risker = nullptr;
    framework::getkey* Riskno = nullptr;
    framework::getkey* Rbdate = nullptr;
    framework::getkey* Redate = nullptr;
    framework::getkey* Riskshare = nullptr;   // 共保方式, with the phrase picker
    framework::getkey* Amount = nullptr;
    framework::getkey* Ramount = nullptr;
    framework::getkey* Rrate = nullptr;
    framework::textget* Rem = nullptr;

protected:
    void createFields(QWidget* parent, QGridLayout& grid, int& row) override;
    void showNames() override;
};

}  // namespace orlex::tracking
