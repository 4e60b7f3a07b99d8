// The transfer slip "資產移轉單系統": a header (astran_v) and its lines (astitem_v), one
// asset per line with its new department, custodian, location and condition. "整批"
// fills the lines from the register through the filter window assettin. Save writes the
// lines into the assets in the same transaction as the slip; Delete is the framework's.
#pragma once

#include <optional>

#include "framework/editing/xbrowse.h"
#include "framework/scmdbtn.h"
#include "slips/TransferSlip.h"
#include "slips/forms/SlipForm.h"

namespace orlex::slips {

class astran : public SlipForm {
    Q_OBJECT
public:
    explicit astran(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;   // 移轉單號
    framework::fgetkey* Titleno = nullptr;    // 公司代號
    QLineEdit* Titlename = nullptr;
    framework::fgetkey* Reasno = nullptr;     // 移轉原因
    QLineEdit* Reasname = nullptr;
    framework::getkey* Datadate = nullptr;    // 異動日期
    QPushButton* Calendar1 = nullptr;
    framework::getkey* Memo = nullptr;
    framework::textget* Remark = nullptr;
    framework::scmdbtn* Batch = nullptr;      // 整批
    framework::xbrowse* Xbrowse1 = nullptr;

    void save() override;
    void browse() override;
    void batchFill();

    // Grid columns, 1-based.
    enum Column { LineNo = 1, Astno, Astname, Odeptno, Ndeptno, Okeeperno, Okeepname, Nkeeperno, Nkeepname, Ninplace, Condno, Condname };

protected:
    void createMembers() override;

private:
    void lineWritten(int row, const QString& field) override;
    QString replacedAsset_;  // the line's asset number just before a new one is written
};

}  // namespace orlex::slips
