// The quantity change slip "資產異動單系統": a header (asmove_v) with at most one
// counterparty and its lines (asmitem_v), each an asset, a kind ("+" or "-") and a
// quantity. Save and Delete back the stored lines out of the assets' quantities and
// apply the current ones in the same transaction as the slip.
#pragma once

#include "framework/editing/xbrowse.h"
#include "slips/forms/SlipForm.h"

namespace orlex::slips {

class asmove : public SlipForm {
    Q_OBJECT
public:
    explicit asmove(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;   // 異動單號
    framework::fgetkey* Reasno = nullptr;     // 原因代號
    QLineEdit* Reasname = nullptr;
    framework::getkey* Datadate = nullptr;    // 異動日期
    QPushButton* Calendar1 = nullptr;
    framework::fgetkey* Supno = nullptr;      // 對象: 廠商代號
    QLineEdit* Supname = nullptr;
    framework::fgetkey* Deptno = nullptr;     // 部門代號
    QLineEdit* Deptname = nullptr;
    framework::fgetkey* Keeperno = nullptr;   // 保管人代號
    QLineEdit* Keepname = nullptr;
    framework::textget* Remark = nullptr;
    framework::xbrowse* Xbrowse1 = nullptr;

    void save() override;
    void removeSlip() override;
    void browse() override;

    // Grid columns, 1-based.
    enum Column { LineNo = 1, Astno, Astname, Astspec, Deptno_, Inplace, Kindno, Tradeqty, Condno };

protected:
    void createMembers() override;

private:
    void lineWritten(int row, const QString& field) override;
};

}  // namespace orlex::slips
