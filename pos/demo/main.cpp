// posdemo: the ordering stand-in over the fixture catalogue. Menu touches fill kinds and
// goods, the pagers turn pages, and a goods touch opens the stand-in option dialog of a
// goods with sizes, seasonings or set-meal items. `--workdir DIR` names the working
// folder (else a temporary one); `--server` reads the catalogue over ODBC.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include "platform/ui/SystemClock.h"
#include "platform/ui/SystemHostIdentity.h"
#include "platform/ui/desktop/BeepSoundService.h"
#include "platform/ui/desktop/DialogMessageService.h"
#include "platform/ui/desktop/StatusWindow.h"
#include "pos/core/OptionDialogCalls.h"
#include "pos/demo/DemoHostDialogs.h"
#include "pos/testing/OrderingStandIn.h"
#include "pos/testing/fixture/PosCatalogue.h"
#include "pos/widgets/TabKeyWatcher.h"
#include "pos/widgets/gmenubtn.h"

using namespace orlex;
using namespace orlex::pos;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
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
    testing::OrderingStandIn host(env, session, dialogs, procedures, initial);
    host.start();
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(host.form1());
    auto* chosen = new QLabel(&window);
    chosen->setObjectName(QStringLiteral("chosen"));
    layout->addWidget(chosen);

    // The demo's goods touch: only the option dialog, as the ordering classes will open it.
    for (gmenubtn* goods : host.form1()->findChildren<gmenubtn*>()) {
        goods->onTouch = [&, chosen](gmenubtn& button) {
            OptionResults results;
            const auto row = host.catalog().row({"tsmmg", {menuKey("tsmno", button.ptsmenuno), serialKey("pkno", button.ptsgno)}, {}, {}});
            if (!row) return false;
            if (numberOf(*row, "pakmark").toLongLong() == 1) {
                openSetMealDialog(dialogs, env, button.ptskno, button.ptsgno, button.ptsmenuno, results);
                chosen->setText(button.pgoodname + QStringLiteral(": ") + results.lcPmemon + QStringLiteral("  +") +
                                QString::fromStdString(results.lnPaddprice.toString(0)));
            } else if (numberOf(*row, "sizeqty").toLongLong() > 0 || numberOf(*row, "tstqty").toLongLong() > 0) {
                openSizeAndSeasoningDialog(dialogs, env, button.ptskno, button.ptsgno, button.ptsmenuno,
                                           QStringLiteral("0"), results);
                chosen->setText(button.pgoodname + QStringLiteral(": ") + results.lcSmemon + QStringLiteral(" ") +
                                results.lcOmemon);
            } else {
                chosen->setText(button.pgoodname);
            }
            return true;
        };
    }
    window.resize(1000, 760);
    window.show();
    return app.exec();
}
