// The repair form "資產維修管理系統": one repair slip of as_asfix at a time in the order of
// its number, a single-record form whose serial numbers follow marks 320 and 321.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "framework/chkbox.h"
#include "framework/combo.h"
#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/textget.h"
#include "tracking/forms/SingleRecordForm.h"

namespace orlex::tracking {

class asfix : public SingleRecordForm {
    Q_OBJECT
public:
    explicit asfix(const framework::FormEnvironment& environment);
    ~asfix() override;

    QLineEdit* Unit = nullptr;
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

protected:
    void load() override;
    void createFields(QWidget* parent, QGridLayout& grid, int& row) override;
    void showNames() override;

private:
    void quantityLeft();
    db::Value quantityBefore_;
    bool fractionTyped_ = false;
};

}  // namespace orlex::tracking
