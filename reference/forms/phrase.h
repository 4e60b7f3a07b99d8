// The phrase form "片語資料建立系統": one phrase group (its name, creation date and the
// highest line serial handed out) with its phrases in a lines grid. Lines get serials as
// they are first visited or copied, never reused; blank lines are dropped at save.
#pragma once

#include "framework/editing/cmdmenu.h"
#include "framework/editing/fpointer.h"
#include "framework/editing/xbrowse.h"
#include "framework/fgetkey.h"
#include "framework/fhelp.h"
#include "framework/getkey.h"
#include "framework/scmdbtn.h"
#include "framework/slabel.h"
#include "framework/stdforms.h"

namespace orlex::reference {

class phrase : public framework::stdforms {
    Q_OBJECT
public:
    explicit phrase(const framework::FormEnvironment& environment);

    framework::fgetkey* Fgetkey1 = nullptr;   // 標題
    framework::getkey* Getkey1 = nullptr;     // 建檔日期
    framework::scmdbtn* Calendar1 = nullptr;
    framework::slabel* Note1 = nullptr;
    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu* Cmdmenu1 = nullptr;
    framework::fpointer* Fpointer1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;

    // The current line's serial when it has none: the group's highest serial plus one.
    void giveSerial();
    void fillToday();

protected:
    void createMembers() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pickDate();
};

}  // namespace orlex::reference
