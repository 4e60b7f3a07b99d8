/*
 * Builds the sales form in one pass and then serves lookups on it. createMembers names the tiles
 * by number as it makes them, and tile and pointsTile find them again by those same names.
 * showGoodsPicture works on image3, which is null until createMembers has run.
 */
#include "pos/testing/SalesStandIn.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <QHBoxLayout>

#include "pos/widgets/thobj.h"

namespace orlex::pos::testing {

SalesStandIn::SalesStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs,
                           HostProcedures& procedures, int tiles, Tiles kind)
    : OrderingStandIn(pos, session, dialogs, procedures, OrderingState()), tiles_(tiles), kind_(kind) {}

void SalesStandIn::createMembers() {
    form1()->setWindowTitle(QStringLiteral("銷售"));
    auto* outer = new QHBoxLayout(form1());
    auto* grid = new QGridLayout;
    outer->addLayout(grid, 3);
    for (int n = 1; n <= tiles_; ++n) {
        const QString name = QStringLiteral("thobj%1").arg(n);
        thobj* t = kind_ == Tiles::Server    ? new thobjs(*this, form1(), name)
                   : kind_ == Tiles::Process ? new thobjpr(*this, form1(), name)
                   : kind_ == Tiles::Scale   ? new thobjp(*this, form1(), name)
                                             : new thobj(*this, form1(), name);
        grid->addWidget(t, (n - 1) / 3, (n - 1) % 3);
        t->Refresh();
    }
    for (int n = 1; n <= 3; ++n) {
        auto* t = new thobjmp(*this, form1(), QStringLiteral("thobjmp%1").arg(n));
        // (tiles_ + 2) / 3 is the number of tile rows rounded up, so the points tiles start on a
        // row of their own: 7 tiles fill rows 0 to 2, and these go into row 3.
        grid->addWidget(t, (tiles_ + 2) / 3 + (n - 1) / 3, (n - 1) % 3);
        t->Refresh();
    }
    auto* side = new QVBoxLayout;
    auto* gphoto = new QWidget(form1());
    gphoto->setObjectName(QStringLiteral("gphoto"));
    image3 = new QLabel(gphoto);
    image3->setObjectName(QStringLiteral("image3"));
    image3->setScaledContents(true);
    image3->setFixedSize(96, 96);
    gphoto->setFixedSize(96, 96);
    side->addWidget(gphoto);
    side->addWidget(orderPanel(), 1);
    outer->addLayout(side, 2);
    createDetailTable();
    firstFillOk_ = true;
}

void SalesStandIn::showGoodsPicture(const QString& file) {
    const QString path = QFileInfo(file).isRelative() ? QDir(pictureFolder).filePath(file) : file;
    QPixmap picture;
    // A missing or unreadable file leaves the pixmap null, which clears and hides image3 and
    // empties shownPicture, so an earlier picture does not linger.
    if (QFileInfo::exists(path)) picture.load(path);
    image3->setPixmap(picture);
    image3->setVisible(!picture.isNull());
    shownPicture = picture.isNull() ? QString() : path;
}

thobjmp* SalesStandIn::pointsTile(int n) {
    return form1()->findChild<thobjmp*>(QStringLiteral("thobjmp%1").arg(n));
}

// Null when the form has no tile of that number, so check n against the constructor's tile count.
thobj* SalesStandIn::tile(int n) { return form1()->findChild<thobj*>(QStringLiteral("thobj%1").arg(n)); }

}  // namespace orlex::pos::testing
