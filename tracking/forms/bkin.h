// The return form "資產歸還管理系統": a return slip's header (bkin_v) and lines
// (bkiitem_v) against one lending slip. Its own Save and Delete write the slip and move
// the lending lines' returned quantities by increments in one transaction.
#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "tracking/ReturnBooking.h"

namespace orlex::tracking {

class SlipNumbering;

class bkin : public framework::stdforms {
    Q_OBJECT
public:
    explicit bkin(const framework::FormEnvironment& environment);
    ~bkin() override;

    framework::fgetkey* Fgetkey1 = nullptr;   // 歸還單號
    framework::fgetkey* Broutno = nullptr;    // 出借單號
    QLineEdit* Tradedate = nullptr;           // 借出日期 (shown)
    QLineEdit* Bkindate = nullptr;            // 預計歸還期 (shown)
    QLineEdit* Keeperno = nullptr;            // 出借人員 (shown, the code)
    framework::getkey* Datadate = nullptr;    // 歸還日期
    framework::opkey* Chkbad = nullptr;       // 毀損狀況 無 有
    framework::textget* Badnote = nullptr;
    framework::textget* Remnote = nullptr;
    QPushButton* Load = nullptr;              // 代入資料
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    void newSlip();
    void save();
    void removeSlip();
    void search();
    void browse();
    void loadLines();
    void showSlip(const QString& bkinno);
    std::int32_t newKey();
    void firstColumnReached(int row);
    // The asset cell of the current line was left (typed), or a number was put into it by
    // a pick list or the asset query (`put`).
    void assetLeft(bool put = false);

protected:
    void load() override;
    void createMembers() override;

private:
    void createHeader(QWidget* parent, QGridLayout& grid);
    void showLending();
    void commitFields();
    std::string lendingNumber() const;
    std::string storedNumber() const;
    std::vector<ReturnLine> currentLines();
    void failed(const QString& text);
    void backToBrowse(framework::EditEvent event);
    std::unique_ptr<SlipNumbering> numbers_;
    bool inAssetRule_ = false;
};

}  // namespace orlex::tracking
