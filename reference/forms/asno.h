// The classification window "財物分類建立系統": every classification in a grid, one range
// of codes at a time loaded by Edit into the working copy asno_v and written back to the
// table at Save; single classifications added in addasno, ranges deleted in asnodel,
// the table searched (asnosfmt), printed (pasno) and imported (asnoin).
#pragma once

#include <QPushButton>

#include "framework/print/PrintSetterServices.h"
#include "framework/slabel.h"
#include "framework/stdforms.h"
#include "reference/Classifications.h"

namespace orlex::framework { class cmdmenu2; class fhelp; class xbrowse; }

namespace orlex::reference {

class asno final : public framework::stdforms {
    Q_OBJECT
public:
    asno(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print);

    framework::xbrowse* Xbrowse1 = nullptr;
    framework::cmdmenu2* Cmdmenu1 = nullptr;
    framework::fhelp* Fhelp1 = nullptr;
    QPushButton* Addbtn = nullptr;
    QPushButton* Delbtn = nullptr;
    QPushButton* Importbtn = nullptr;
    framework::slabel* Note1 = nullptr;

    // The loaded range, each end padded to 20.
    QString xlocalbasfixno, xlocaleasfixno;

    // The working copy again: every classification, or those of a range, in code order.
    void loadWorkingCopy(const CodeRange* range = nullptr);
    // This window's toolbar actions.
    void editRange();
    bool saveRange();
    void search();
    void print();
    void undo();
    // The environment of a dialog in this window's session.
    framework::FormEnvironment dialogEnvironment() const;

protected:
    void createMembers() override;

private:
    std::vector<Classification> gridRows() const;
    void afterDialog();
    void setOwnButtons(bool browse);
    void status(const QString& text, bool force = false);
    framework::PrintSetterServices print_;
    qint64 lastStatus_ = 0;
};

}  // namespace orlex::reference
