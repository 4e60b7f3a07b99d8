// The supplier form "廠商基本資料管理系統": one supplier of the table sup at a time, with the
// address picker behind the three "..." buttons (usable in New and Edit only), search and
// browse through the supplier query and browse windows, and the supplier list print.
#pragma once

#include <QList>
#include <QPushButton>

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/opkey.h"
#include "framework/spin.h"
#include "framework/stdforms.h"
#include "framework/textget.h"

namespace orlex::reference {

class sup : public framework::stdforms {
    Q_OBJECT
public:
    explicit sup(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;          // 廠商代號
    QList<framework::getkey*> Fields;                // the text fields in screen order
    QList<QPushButton*> AddressButtons;              // "..." of 發票地址, 公司地址, 工廠地址
    framework::opkey* Paytype = nullptr;
    framework::spin* Payday = nullptr;
    framework::spin* Debtday = nullptr;
    framework::textget* Rem = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // The text field bound to a field of sup ("addressr").
    framework::getkey* field(const QString& name) const;
    // A "..." button's action: the picked address appended to the trimmed address.
    void pickAddress(int button);
    void search();
    void browse();
    void print();

protected:
    void createMembers() override;

private:
    void showAtCode(const QString& code);
};

}  // namespace orlex::reference
