// posdemo: the ordering stand-in over the fixture catalogue. Menu touches fill kinds and
// goods, the pagers turn pages, and a goods touch opens the stand-in option dialog of a
// goods with sizes, seasonings or set-meal items and adds the goods to the order, whose
// grid and totals the window shows, with a panel for the pole display's texts.
// `--sales` shows the sales-entry stand-in with tiles and points tiles instead, `--tiles
// KIND` choosing the tiles: picture (the default), process, scale or server (which reads
// over ODBC); `--lite` the lite ordering stand-in (menus, items and tastes). `--workdir
// DIR` names the working folder (else a temporary one); `--server` reads the catalogue
// over ODBC. `--tables` shows the floor plan of the table stand-in instead
// (pos/demo/TableDemo.h). The catalogue carries customers (C001 with a discount, C002 a
// dealer), promotions and process and weighed goods (pos/demo/DemoRows.h), switched on.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/QtTranslations.h"
#include "platform/ui/SystemClock.h"
#include "platform/ui/SystemHostIdentity.h"
#include "platform/ui/desktop/BeepSoundService.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"
#include "platform/text/Big5.h"
#include "pos/demo/DemoHostDialogs.h"
#include "pos/demo/DemoRows.h"
#include "pos/demo/TableDemo.h"
#include "platform/text/StringFunctions.h"
#include "pos/testing/OrderingStandIn.h"
#include "pos/testing/LiteStandIn.h"
#include "pos/testing/SalesStandIn.h"
#include "pos/widgets/thobj.h"
#include "pos/testing/fixture/PosCatalogue.h"
#include "pos/widgets/TabKeyWatcher.h"
#include "pos/widgets/gmenubtn.h"

using namespace orlex;
using namespace orlex::pos;

namespace {

// A pole display on the screen: every text sent is one line, Big5 decoded.
class PolePanel final : public SerialPort {
public:
    explicit PolePanel(QPlainTextEdit* view) : view_(view) {}
    void setCommPort(int port) override { port_ = port; }
    int commPort() const override { return port_; }
    bool setPortOpen(bool open) override { return open_ = open, true; }
    bool portOpen() const override { return open_; }
    int handshaking() const override { return handshaking_; }
    void setHandshaking(int mode) override { handshaking_ = mode; }
    void output(const QByteArray& bytes) override {
        if (bytes == QByteArray(1, char(12))) return view_->clear();
        view_->appendPlainText(QString::fromStdString(text::fromBig5(bytes.toStdString())));
    }

private:
    QPlainTextEdit* view_;
    int port_ = 1, handshaking_ = 0;
    bool open_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Qt's own buttons and dialogs in Traditional Chinese, as in the main program.
    ui::QtTranslations::apply(false);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--tables"))) return demo::runTableDemo(app, args);
    QTemporaryDir temporary;
    const qsizetype at = args.indexOf(QStringLiteral("--workdir"));
    const QString workdir = at >= 0 && at + 1 < args.size() ? args[at + 1] : temporary.path();
    const qsizetype tilesAt = args.indexOf(QStringLiteral("--tiles"));
    const QString tileKind = tilesAt >= 0 && tilesAt + 1 < args.size() ? args[tilesAt + 1] : QStringLiteral("picture");
    const bool server = args.contains(QStringLiteral("--server")) || tileKind == QStringLiteral("server");
    QDir().mkpath(workdir + QStringLiteral("/jpg"));
    for (const char* picture : {"kvback.bmp", "kvnext.bmp"}) {
        const QString name = QString::fromLatin1(picture);
        QFile::copy(QStringLiteral(ORLEX_POS_DIST_DIR "/jpg/") + name, workdir + QStringLiteral("/jpg/") + name);
    }

    db::DataSession session;
    std::string error;
    if (!testing::PosCatalogue::buildLocal(workdir + QStringLiteral("/data"), session, &error)) {
        qCritical("posdemo: %s", error.c_str());
        return 1;
    }
    OdbcServerLink link;
    PosEnvironment env;
    env.host.workdir = workdir;
    env.host.marks.normalise();
    env.host._xformrgb = core::AppState::kDefaultFormColour;
    if (server) {
        if (!link.connect(testing::PosCatalogue::connectionString(workdir + QStringLiteral("/server.db")), &error) ||
            !testing::PosCatalogue::buildServer(link, &error)) {
            qCritical("posdemo: %s", error.c_str());
            return 1;
        }
        env.server = &link;
    }
    if (!demo::DemoRows::add(session, server ? &link : nullptr, &error)) {
        qCritical("posdemo: %s", error.c_str());
        return 1;
    }
    demo::DemoRows::switchOn(env);
    env.lcFont_Default_mark = QStringLiteral("1");
    TabKeyWatcher tab;
    env.tabPressed = [&tab] { return tab.pressed(); };
    env.pauseBetweenTries = [] { QThread::msleep(300); };
    QWidget window;
    window.setWindowTitle(QStringLiteral("posdemo"));
    ui::DialogMessageService messages(&window);
    ui::StatusWindow status(&window);
    ui::SystemClock clock;
    ui::SystemHostIdentity identity;
    ui::BeepSoundService sound;
    env.ui = {&messages, &status, &clock, &identity, &sound, nullptr};

    demo::DemoHostDialogs dialogs(env, session, server);
    HostProcedures procedures;
    OrderingState initial;
    initial.psqlquery = server;
    initial.pmtotbtn = 5;
    initial.pktotbtn = 6;
    initial.pgtotbtn = 10;
    const bool sales = args.contains(QStringLiteral("--sales"));
    std::unique_ptr<testing::OrderingStandIn> made;
    using Tiles = testing::SalesStandIn::Tiles;
    const Tiles tiles = tileKind == QStringLiteral("process") ? Tiles::Process
                        : tileKind == QStringLiteral("scale") ? Tiles::Scale
                        : tileKind == QStringLiteral("server") ? Tiles::Server
                                                               : Tiles::Picture;
    if (sales) made = std::make_unique<testing::SalesStandIn>(env, session, dialogs, procedures, 9, tiles);
    else if (args.contains(QStringLiteral("--lite"))) made = std::make_unique<testing::LiteStandIn>(env, session, dialogs, procedures, initial);
    else made = std::make_unique<testing::OrderingStandIn>(env, session, dialogs, procedures, initial);
    testing::OrderingStandIn& host = *made;
    host.start();
    if (auto* salesHost = dynamic_cast<testing::SalesStandIn*>(&host)) {
        salesHost->nPshowipicx = true;
        salesHost->pictureFolder = QStringLiteral(ORLEX_POS_DIST_DIR "/jpg");
        // The first goods of the catalogue on the tiles (the last one the process or the
        // weighed goods on those tiles), goods for points on the points tiles.
        int n = 0;
        for (const auto& row : testing::PosCatalogue::csvRows("goods")) {
            if (++n > 9) break;
            thobj* tile = salesHost->tile(n);
            for (const auto& [field, value] : row) {
                if (field == "goodno") tile->pgoodno = QString::fromStdString(value);
                if (field == "goodname") tile->pgoodname = QString::fromStdString(value);
                if (field == "listprice") tile->pprice = text::val(value);
            }
            tile->Refresh();
        }
        if (tiles == Tiles::Process || tiles == Tiles::Scale) {
            thobj* last = salesHost->tile(9);
            const bool process = tiles == Tiles::Process;
            last->pgoodno = QString::fromLatin1(process ? demo::DemoRows::processGoods() : demo::DemoRows::weighedGoods());
            last->pgoodname = process ? QStringLiteral("切盤") : QStringLiteral("秤重滷味");
            last->pprice = process ? 80 : 200;
            last->Refresh();
        }
        for (int k = 1; k <= 3; ++k) {
            thobjmp* points = salesHost->pointsTile(k);
            points->pgoodno = QStringLiteral("G0%1").arg(k + 10);
            points->pgoodname = QStringLiteral("餐點%1").arg(k + 10);
            points->ppoint = 100 * k;
            points->Refresh();
        }
    }
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(host.form1());

    // The pole display as a panel that shows the texts sent (form feed clears it).
    auto* pole = new QPlainTextEdit(&window);
    pole->setObjectName(QStringLiteral("pole"));
    pole->setReadOnly(true);
    pole->setMaximumHeight(90);
    layout->addWidget(pole);
    PolePanel panel(pole);
    host.poleControl = &panel;
    env.host.marks.setMark(QStringLiteral("3"), 91, QStringLiteral("1"));
    env.host.marks.setMark(QStringLiteral("8"), 396, QStringLiteral("0"));
    env.host.marks.setMark(QStringLiteral("7"), 367, QStringLiteral("0"));
    env.host.marks.setMark(QStringLiteral("6"), 380, QStringLiteral("0"));
    env.host.marks.setMark(QStringLiteral("6"), 381, QStringLiteral("0"));
    env.host.marks.setMark(QString(), 300, QStringLiteral("1"));
    env.host.marks.setMark(QString(), 387, QStringLiteral("0"));
    window.resize(1000, 760);
    window.show();
    return app.exec();
}
