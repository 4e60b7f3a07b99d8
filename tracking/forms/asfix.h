// The repair form "資產維修管理系統": one repair slip of as_asfix at a time in the order of
// its number, edited in the table itself with one row buffered and saved unforced by the
// framework. New shows the next serial number (marks 320, 321); Save takes it.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "framework/chkbox.h"
#include "framework/combo.h"
#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "framework/textget.h"

namespace orlex::tracking {

class SlipNumbering;

class asfix : public framework::stdforms {
    Q_OBJECT
public:
    explicit asfix(const framework::FormEnvironment& environment);
    ~asfix() override;

    framework::fgetkey* Fgetkey1 = nullptr;   // 維修單號
    framework::fgetkey* Astno = nullptr;      // 資產編號
    QPushButton* AssetQuery = nullptr;        // ...
    QLineEdit* Astname = nullptr;
    QLineEdit* Astspec = nullptr;
    QLineEdit* Unit = nullptr;
    framework::getkey* Datadate = nullptr;    // 建檔日期
    framework::getkey* Baddate = nullptr;     // 故障日期
    framework::getkey* Tradeqty = nullptr;    // 數量, mask of mark 247
    framework::fgetkey* Keeperno = nullptr;   // 申請人代號
    QLineEdit* Keepname = nullptr;
    framework::combo* Badno = nullptr;        // 故障代號: every reason, code and name
    QLineEdit* Reasname = nullptr;
    framework::textget* Badnote = nullptr;
    framework::chkbox* Fixself = nullptr;
    framework::chkbox* Fixout = nullptr;
    framework::chkbox* Fixother = nullptr;
    framework::textget* Fixnote = nullptr;
    framework::getkey* Fixprice = nullptr;
    framework::getkey* Pokdate = nullptr;
    framework::getkey* Fokdate = nullptr;
    framework::textget* Remnote = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    void newRecord();
    void save();
    void search();
    void browse();
    void showRecord(const QString& tradeno);

protected:
    void load() override;
    void createMembers() override;

private:
    void showNames();
    void quantityLeft();
    std::unique_ptr<SlipNumbering> numbers_;
    db::Value quantityBefore_;
    bool fractionTyped_ = false;
};

}  // namespace orlex::tracking
