// A stand-in for the point-of-sale host's sales-entry form: a grid of tiles (thobj1 ...
// thobjN, of one kind) and three points tiles (thobjmp1 ... 3) beside the sale's grid and
// boxes of the ordering stand-in, the picture and price switches, the touched goods'
// picture (gphoto.image3), and shape9 / shape48 whose clicks
// the scripted dialogs record.
#pragma once

#include <QLabel>

#include "pos/testing/OrderingStandIn.h"

namespace orlex::pos {
class thobj;
class thobjmp;
}

namespace orlex::pos::testing {

class SalesStandIn : public OrderingStandIn {
    Q_OBJECT
public:
    enum class Tiles { Picture, Server, Process, Scale };  // thobj, thobjs, thobjpr, thobjp
    SalesStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, HostProcedures& procedures,
                 int tiles, Tiles kind = Tiles::Picture);

    bool pshowpic() const override { return showPictures; }
    bool pshowpri() const override { return showPrices; }
    bool showPictures = false, showPrices = true;
    thobj* tile(int n);
    thobjmp* pointsTile(int n);

    // nPshowipicx: gphoto.image3 shows the touched goods' picture; emplogo.bmp is found
    // in `pictureFolder`.
    bool nPshowipicx = false;
    QString pictureFolder;
    QLabel* image3 = nullptr;
    QString shownPicture;  // the file image3 shows; empty when it shows none
    bool showsGoodsPicture() const override { return nPshowipicx; }
    void showGoodsPicture(const QString& file) override;

protected:
    void createMembers() override;

private:
    int tiles_;
    Tiles kind_;
};

}  // namespace orlex::pos::testing
