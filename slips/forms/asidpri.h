// The value change slip "資產增減值系統": one row of asidpri at a time, edited directly,
// beside the asset's current figures. Save and Delete move the asset's costs and re-plan
// its open periods in the same transaction as the slip.
#pragma once

#include "slips/forms/SlipForm.h"

namespace orlex::slips {

class asidpri : public SlipForm {
    Q_OBJECT
public:
    explicit asidpri(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;   // 異動單號
    framework::fgetkey* Astno = nullptr;      // 資產編號
    QPushButton* Assetquery = nullptr;
    QLineEdit* Astname = nullptr;
    QLineEdit* Getdate = nullptr;
    QLineEdit* Getcost = nullptr;
    QLineEdit* Inccost = nullptr;
    QLineEdit* Descost = nullptr;
    framework::getkey* Deptno = nullptr;
    framework::getkey* Inplace = nullptr;
    framework::fgetkey* Ireasno = nullptr;
    QLineEdit* Ireasname = nullptr;
    framework::getkey* Incamo = nullptr;
    framework::fgetkey* Dreasno = nullptr;
    QLineEdit* Dreasname = nullptr;
    framework::getkey* Desamo = nullptr;
    framework::getkey* Datadate = nullptr;
    QPushButton* Calendar1 = nullptr;
    framework::getkey* Memo = nullptr;
    framework::textget* Remark = nullptr;

    void save() override;
    void removeSlip() override;
    void browse() override;
    // Leaving the asset number: the asset's department and location copied into the slip.
    void assetLeft();

protected:
    void createMembers() override;

private:
    QString assetField(const char* field) const;
    db::Value assetValue(const char* field) const;
};

}  // namespace orlex::slips
