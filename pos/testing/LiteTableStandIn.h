// A stand-in for a lite table host: the floor plan of the shown area as lite table
// buttons Tablebtn1 to Tablebtn<n> (table numbers: the area code and n), painted from
// the area's row, the host's properties, the table timer timer1 (its work: repaint every
// button) and mode buttons that set pcmdtype; clearing over ppklist empties the tables'
// columns.
#pragma once

#include <QTimer>

#include "framework/stdforms.h"
#include "framework/stextbox.h"
#include "pos/widgets/TableHost.h"
#include "pos/widgets/kvtablebtn.h"

namespace orlex::pos::testing {

class LiteTableStandIn : public framework::stdforms, public TableHost {
    Q_OBJECT
public:
    LiteTableStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, const TableHostState& initial,
                     int tables = 12);

    PosEnvironment& pos() override { return pos_; }
    framework::stdforms& formSet() override { return *this; }
    db::DataSession& dataSession() override { return session_; }
    HostDialogs& dialogs() override { return dialogs_; }
    TableHostState& tables() override { return state_; }
    TableColours colours() const override { return colours_; }
    QWidget* tablectn() override { return tablectn_; }
    QTimer* timer1() override { return &timer1_; }
    QLineEdit* setupField(int) override { return nullptr; }
    QLineEdit* stextbox1() override { return stextbox1_; }

    void drawArea();
    kvtablebtn* button(long pkno) { return tableButton<kvtablebtn>(tablectn_, pkno); }
    void carryOut();

    TableColours colours_;

protected:
    void createMembers() override;

private:
    PosEnvironment& pos_;
    db::DataSession& session_;
    HostDialogs& dialogs_;
    TableHostState state_;
    int count_;
    QWidget* tablectn_ = nullptr;
    QTimer timer1_;
    framework::stextbox* stextbox1_ = nullptr;
};

}  // namespace orlex::pos::testing
