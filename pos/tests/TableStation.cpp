// One station of a table host for the two-station tests: opens the table stand-in
// offscreen on a fixture folder (locally, or over the ODBC server file) and clicks its
// tables. Every order form it opens logs "enter <station>" and "leave <station>" to a
// shared file around a short hold; every message it is shown is logged as
// "msg <station> <text>" and answered yes.
//
//   pos_table_station open  <folder> <local|server> <station> <log> <rounds> [<release file>]
//   pos_table_station split <folder> <local|server> <station> <log> <pkno>...
//
// With a release file the first order form holds its table until that file exists.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include "core/common/AppState.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/ui/MessageService.h"
#include "pos/testing/ScriptedHostDialogs.h"
#include "pos/testing/TableStandIn.h"
#include "pos/testing/fixture/PosCatalogue.h"

using namespace orlex;

namespace {

void logLine(const QString& file, const QString& line) {
    QFile f(file);
    if (f.open(QIODevice::Append | QIODevice::Text)) f.write((line + QLatin1Char('\n')).toUtf8());
}

class LoggedMessages final : public ui::MessageService {
public:
    LoggedMessages(QString log, QString station) : log_(std::move(log)), station_(std::move(station)) {}
    int ask(const ui::MessageRequest& request) override {
        logLine(log_, QStringLiteral("msg ") + station_ + QLatin1Char(' ') + request.text);
        return request.kind == QLatin1Char('Y') ? 6 : 1;
    }

private:
    QString log_, station_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 7) return 2;
    const QString mode = args[1], folder = args[2], station = args[4], log = args[5];
    const bool server = args[3] == QStringLiteral("server");

    // Another station's transaction is waited for, not failed at once.
    db::setNoWaitForTests(false);
    db::setWaitHook([](const db::WaitInfo& info) { return info.attempt < 4000; });

    pos::PosEnvironment env;
    env.host.workdir = folder;
    env.host.marks.normalise();
    env.host.marks.setMark(QStringLiteral("8"), 369, QStringLiteral("1"));
    env.host._xnowuser = QStringLiteral("A01");
    env.host._xsysrunid = station;
    env.host._xtemppath = folder + QStringLiteral("/tmp-") + station + QLatin1Char('/');
    QDir().mkpath(env.host._xtemppath);
    LoggedMessages messages(log, station);
    env.ui.messages = &messages;

    db::DataSession session;
    if (!session.attachContainer((folder + QStringLiteral("/tables")).toStdString(), "tb").ok()) return 3;
    pos::OdbcServerLink odbc;
    if (server) {
        std::string error;
        const std::string connection =
            pos::testing::PosCatalogue::connectionString(folder + QStringLiteral("/server.db")) + "Timeout=100000;";
        if (!odbc.connect(connection, &error)) return 4;
        env.server = &odbc;
    }

    pos::testing::ScriptedHostDialogs dialogs;
    pos::TableHostState initial;
    initial.psqlquery = server;
    initial.pnowareano = QStringLiteral("A");
    pos::testing::TableStandIn host(env, session, dialogs, initial);
    host.start();

    if (mode == QStringLiteral("open")) {
        const int rounds = args[6].toInt();
        const QString release = args.size() > 7 ? args[7] : QString();
        for (int r = 0; r < rounds; ++r) {
            dialogs.expect(QStringLiteral("output4"), [&, r](const auto&, QVariantMap&) {
                logLine(log, QStringLiteral("enter ") + station);
                if (r == 0 && !release.isEmpty()) {
                    for (int k = 0; k < 600 && !QFile::exists(release); ++k) QThread::msleep(50);
                } else {
                    QThread::msleep(30);
                }
                logLine(log, QStringLiteral("leave ") + station);
            });
            host.button(1)->click();
            host.tables().pcmdtype = 0;
        }
        return 0;
    }
    for (int i = 6; i < args.size(); ++i) {
        const long pkno = args[i].toLong();
        const QString mother = host.button(pkno)->pnowtableno;
        dialogs.expect(QStringLiteral("sptable"), [&, mother](const auto& call, QVariantMap&) {
            db::Cursor* work = session.cursor(call.arguments.at(4).toString().toStdString());
            if (!work) return;
            for (int k = 0; k < 3; ++k) {
                work->appendBlank();
                const QString no = k == 0 ? mother : mother + QStringLiteral("-%1").arg(k);
                work->replace("tableno", db::Value::character(no.toStdString()));
                work->replace("tbwidth", db::Value::numeric(60));
                work->replace("tbheight", db::Value::numeric(60));
                work->tableUpdate();
            }
        });
        host.tables().pcmdtype = 4;
        host.button(pkno)->click();
    }
    return 0;
}
