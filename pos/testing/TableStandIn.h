// A stand-in for the point-of-sale host's table form set: the floor plan of the shown
// area drawn from its table rows as table buttons in tablectn, the host's properties,
// the table timer timer1 (its work: repaint every button from its row), the set-up
// fields getkey2 to getkey11, the mode box stextbox1, operation buttons that set
// pcmdtype and carry out clear, reserve and merge over ppklist, and the administrator's
// release of a station lock left behind.
#pragma once

#include <QTimer>

#include "framework/getkey.h"
#include "framework/stdforms.h"
#include "framework/stextbox.h"
#include "pos/widgets/TableHost.h"
#include "pos/widgets/tablebtn.h"

namespace orlex::pos::testing {

class TableStandIn : public framework::stdforms, public TableHost {
    Q_OBJECT
public:
    TableStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, const TableHostState& initial);

    PosEnvironment& pos() override { return pos_; }
    framework::stdforms& formSet() override { return *this; }
    db::DataSession& dataSession() override { return session_; }
    HostDialogs& dialogs() override { return dialogs_; }
    TableHostState& tables() override { return state_; }
    TableColours colours() const override { return colours_; }
    QWidget* tablectn() override { return tablectn_; }
    QTimer* timer1() override { return &timer1_; }
    QLineEdit* setupField(int k) override;
    QLineEdit* stextbox1() override { return stextbox1_; }
    host::ProgramLauncher* launcher() override { return launcher_; }
    QString secondScreenProgram() const override { return secondScreenProgram_; }

    // Draws the shown area's tables; false when its rows could not be read.
    bool drawArea();
    tablebtn* button(long pkno) { return tableButton<tablebtn>(tablectn_, pkno); }
    // The host's side of clear, reserve and merge over ppklist; ends the mode.
    void carryOut();
    // Releases the station lock of a table whatever station holds it.
    bool releaseLock(const QString& tableno);

    TableColours colours_;
    host::ProgramLauncher* launcher_ = nullptr;
    QString secondScreenProgram_;

protected:
    void createMembers() override;

private:
    PosEnvironment& pos_;
    db::DataSession& session_;
    HostDialogs& dialogs_;
    TableHostState state_;
    QWidget* tablectn_ = nullptr;
    QTimer timer1_;
    framework::getkey* getkeys_[12] = {};
    framework::stextbox* stextbox1_ = nullptr;
};

}  // namespace orlex::pos::testing
