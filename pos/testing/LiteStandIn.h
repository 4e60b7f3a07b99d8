// A stand-in for the point-of-sale host's lite ordering form set: the taste page
// (menuctn, tamenubtn slots, tapointbtn), the lite menu page (kindctn, tmenubtn slots,
// pointbtnt in ppmode 1) and the lite goods page (goodctn, tgmenubtn slots, pointbtnt)
// beside the order grid and boxes of the ordering stand-in. It fills page 1 of the lite
// menu page and of the taste page when it starts. The taste marks follow the current
// line: the line the cashier selects in the grid, or the line a goods touch adds.
#pragma once

#include "pos/testing/OrderingStandIn.h"

namespace orlex::pos::testing {

class LiteStandIn : public OrderingStandIn {
    Q_OBJECT
public:
    LiteStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, HostProcedures& procedures,
                const OrderingState& initial);

protected:
    void createMembers() override;
    void currentLineChosen() override { showTastesOfCurrentLine(); }

private:
    // lcGnow_omemo and the taste marks from the current line's taste codes.
    void showTastesOfCurrentLine();
};

}  // namespace orlex::pos::testing
