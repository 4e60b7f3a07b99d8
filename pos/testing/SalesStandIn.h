// A stand-in for the point-of-sale host's sales-entry form: a grid of picture tiles
// (thobj1 ... thobjN) and three points tiles (thobjmp1 ... 3) beside the sale's grid and boxes of the ordering stand-in, the
// picture and price switches, and shape9 / shape48 whose clicks the scripted dialogs
// record.
#pragma once

#include "pos/testing/OrderingStandIn.h"

namespace orlex::pos {
class thobj;
class thobjmp;
}

namespace orlex::pos::testing {

class SalesStandIn : public OrderingStandIn {
    Q_OBJECT
public:
    // `serverTiles`: thobjs tiles in place of thobj.
    SalesStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, HostProcedures& procedures,
                 int tiles, bool serverTiles = false);

    bool pshowpic() const override { return showPictures; }
    bool pshowpri() const override { return showPrices; }
    bool showPictures = false, showPrices = true;
    thobj* tile(int n);
    thobjmp* pointsTile(int n);

protected:
    void createMembers() override;

private:
    int tiles_;
    bool serverTiles_;
};

}  // namespace orlex::pos::testing
