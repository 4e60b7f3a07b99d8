// The lending form "資產出借管理系統": a lending slip's header (brout_v) and its lines
// (broitem_v), saved together by the framework's save. Line keys come from the header's
// imaxno; the returned quantity of a line is the return slips' and is never written here.
#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <memory>

#include "framework/chkbox.h"
#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/print/PrintSetterServices.h"
#include "framework/stdforms.h"
#include "framework/textget.h"

namespace orlex::tracking {

class SlipNumbering;

class brout : public framework::stdforms {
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
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    void newSlip();
    void save();
    void search();
    void browse();
    void print();
    // Goes to the slip with that number, or to the first one, with its lines.
    void showSlip(const QString& broutno);
    // A new line key from the header's imaxno.
    std::int32_t newKey();
    // The cell cursor arrived in the first column: numbers and keys of the current line.
    void firstColumnReached(int row);

protected:
    void load() override;
    void createMembers() override;

private:
    void createHeader(QWidget* parent, QGridLayout& grid);
    void showNames();
    bool prepareLines();
    bool checkReturned();
    void commitFields();
    framework::PrintSetterServices print_;
    std::unique_ptr<SlipNumbering> numbers_;
    QString refusedLines_;  // filled inside the save's transaction, shown after it
};

}  // namespace orlex::tracking
