// The return form "資產歸還管理系統": a return slip's header (bkin_v) and lines
// (bkiitem_v) against one lending slip. Its own Save and Delete write the slip and move
// the lending lines' returned quantities by increments in one transaction.
#pragma once

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"
#include "tracking/ReturnBooking.h"
#include "tracking/forms/LinedSlipForm.h"

namespace orlex::tracking {

class bkin : public LinedSlipForm {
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

    void newSlip();
    void save();
    void removeSlip();
    void loadLines();
    // The asset cell of the current line was left (typed), or a number was put into it by
    // a pick list or the asset query (`put`).
    void assetLeft(bool put = false);

protected:
    void createMembers() override;
    void createHeader(QWidget* parent, QGridLayout& grid) override;

private:
    void showLending();
    std::string lendingNumber() const;
    std::string storedNumber() const;
    std::vector<ReturnLine> currentLines();
    void failed(const QString& text);
    void backToBrowse(framework::EditEvent event);
    bool inAssetRule_ = false;
};

}  // namespace orlex::tracking
