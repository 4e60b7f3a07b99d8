// A stand-in for the point-of-sale host's ordering form set: the menu, kind and goods
// pages with their slots and pagers on Form1 and the host state. It fills its first
// menu page when it starts.
#pragma once

#include "pos/testing/StandInFormSet.h"

namespace orlex::pos::testing {

class OrderingStandIn : public StandInFormSet, public OrderingHost {
    Q_OBJECT
public:
    OrderingStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, HostProcedures& procedures,
                    const OrderingState& initial);

    OrderingState& ordering() override { return state_; }

protected:
    bool serverMode() const override { return state_.psqlquery; }
    void createMembers() override;

private:
    OrderingState state_;
};

}  // namespace orlex::pos::testing
