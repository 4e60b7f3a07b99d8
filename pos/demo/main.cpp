// posdemo: the ordering stand-in over the fixture catalogue. Menu touches fill kinds and
// goods, the pagers turn pages, and a goods touch opens the stand-in option dialog of a
// goods with sizes, seasonings or set-meal items and adds the goods to the order, whose
// grid and totals the window shows, with a panel for the pole display's texts.
// `--sales` shows the sales-entry stand-in with picture tiles instead, `--lite` the lite
// ordering stand-in (menus, items and tastes). `--workdir DIR` names the working folder
// (else a temporary one); `--server` reads the catalogue over ODBC. `--tables` shows the
// floor plan of the table stand-in instead (pos/demo/TableDemo.h).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/SystemClock.h"
#include "platform/ui/SystemHostIdentity.h"
#include "platform/ui/desktop/BeepSoundService.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"
#include "platform/text/Big5.h"
#include "pos/demo/DemoHostDialogs.h"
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
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--tables"))) return demo::runTableDemo(app, args);
    QTemporaryDir temporary;
    const qsizetype at = args.indexOf(QStringLiteral("--workdir"));
    const QString workdir = at >= 0 && at + 1 < args.size() ? args[at + 1] : temporary.path();
    const bool server = args.contains(QStringLiteral("--server"));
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
    if (sales) made = std::make_unique<testing::SalesStandIn>(env, session, dialogs, procedures, 9);
    else if (args.contains(QStringLiteral("--lite"))) made = std::make_unique<testing::LiteStandIn>(env, session, dialogs, procedures, initial);
    else made = std::make_unique<testing::OrderingStandIn>(env, session, dialogs, procedures, initial);
    testing::OrderingStandIn& host = *made;
    host.start();
    if (auto* salesHost = dynamic_cast<testing::SalesStandIn*>(&host)) {
        salesHost->nPshowipicx = true;
        salesHost->pictureFolder = QStringLiteral(ORLEX_POS_DIST_DIR "/jpg");
        // The first goods of the catalogue on the tiles, the first points on the points tiles.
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
