// The lending form "資產出借管理系統": a lending slip's header (brout_v) and its lines
// (broitem_v), saved together by the framework's save. Line keys come from the header's
// imaxno; the returned quantity of a line is the return slips' and is never written here.
#pragma once

#include <QGridLayout>
#include <QLineEdit>

#include "framework/chkbox.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "tracking/forms/LinedSlipForm.h"

namespace orlex::tracking {

class brout : public LinedSlipForm {
    Q_OBJECT
public:
    brout(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print);
    ~brout() override;

    framework::fgetkey* Fgetkey1 = nullptr;   // 出借單號
    framework::fgetkey* Keeperno = nullptr;   // 出借人員
    QLineEdit* Keepname = nullptr;            // 人員姓名
    framework::getkey* Tradedate = nullptr;   // 出借日期
    framework::getkey* Bkindate = nullptr;    // 預還日期
    framework::chkbox* Brchkno[4] = {};       // 檢驗 測試 展列 其他
    framework::textget* Brnote = nullptr;
    framework::getkey* Okdoc = nullptr;       // 核準文號
    framework::fgetkey* Titleno = nullptr;    // 公司代號
    QLineEdit* Titlename = nullptr;
    framework::textget* Rem = nullptr;

    void newSlip();
    void save();
    void print();

protected:
    void createMembers() override;
    void createHeader(QWidget* parent, QGridLayout& grid) override;

private:
    void showNames();
    bool prepareLines();
    bool checkReturned();
    framework::PrintSetterServices print_;
    QString refusedLines_;  // filled inside the save's transaction, shown after it
};

}  // namespace orlex::tracking
