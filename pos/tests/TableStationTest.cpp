// Two station processes on one fixture folder, locally and over the ODBC server file:
// never two holders of a table's order form at once, the refused station sees the
// holder's id, and two splits in one area at once never issue one number twice.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <set>

#include "platform/db/DataSession.h"
#include "pos/core/TableStore.h"
#include "pos/testing/fixture/PosCatalogue.h"
#include "pos/testing/fixture/PosTables.h"

namespace orlex::pos::testing {
namespace {

// Each case runs once with the parameter false for local tables and once with true for the ODBC
// server file. SetUp fills a temporary folder with the table data, then station() starts separate
// processes on that folder, all appending to one log file. The test orders them through that log
// and a release file, collects them with finish(), and only then judges the log lines and the
// stored rows. withStore() opens its own session on the same folder, so what it reads is what the
// stations left on disk.
class TableStationTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (server() && PosCatalogue::odbcDriver().isEmpty()) GTEST_SKIP() << "SQLite ODBC driver not installed";
        std::string error;
        {
            // The inner block ends this session before a station process attaches the same tables.
            // They are built in server mode too, because the station attaches the local container
            // in both modes and exits with 3 without it.
            db::DataSession session;
            ASSERT_TRUE(PosTables::buildLocal(dir.path() + QStringLiteral("/tables"), session, &error)) << error;
        }
        if (server()) {
            OdbcServerLink link;
            ASSERT_TRUE(link.connect(PosCatalogue::connectionString(dir.path() + QStringLiteral("/server.db")), &error));
            ASSERT_TRUE(PosTables::buildServer(link, true, &error)) << error;
        }
    }
    bool server() const { return GetParam(); }
    QString log() const { return dir.path() + QStringLiteral("/stations.log"); }

    // The returned pointer stays owned by processes_, so callers must not delete it. A failed
    // start is recorded without ending the test; the following finish() then fails as well.
    QProcess* station(const QStringList& args) {
        auto* p = new QProcess;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(e);
        p->start(QStringLiteral(ORLEX_TABLE_STATION), args);
        EXPECT_TRUE(p->waitForStarted(30000));
        processes_.emplace_back(p);
        return p;
    }
    // Gives the first five arguments in the order the station reads them; the caller appends the
    // rest with <<. With the program name that makes six, and the station exits with 2 below
    // seven, so at least one more is needed.
    QStringList common(const char* mode, const char* name) const {
        return {QString::fromLatin1(mode), dir.path(), server() ? QStringLiteral("server") : QStringLiteral("local"),
                QString::fromLatin1(name), log()};
    }
    // A failed ASSERT here leaves only this helper, not the calling test. Exit codes 2, 3 and 4
    // stand for too few arguments, no local tables and no server connection.
    static void finish(QProcess* p) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // A log that does not exist yet gives an empty list, so waitForLine() can poll before the
    // first station has written.
    QStringList lines() const {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Compares whole lines and gives up after 2400 waits of 50 ms, about two minutes.
    bool waitForLine(const QString& line) const {
        for (int k = 0; k < 2400; ++k) {
            if (lines().contains(line)) return true;
            QThread::msleep(50);
        }
        return false;
    }
    db::Record areaRowOf(TableStore& store) {
        const TableRows r = store.select("tsarea", "LTRIM(RTRIM(areano)) = ?", {db::Value::character("A")});
        return r.first() ? *r.first() : db::Record();
    }
    // A store over the folder in the run's mode.
    void withStore(const std::function<void(TableStore&)>& use) {
        db::DataSession session;
        ASSERT_TRUE(session.attachContainer((dir.path() + QStringLiteral("/tables")).toStdString(), "tb").ok());
        OdbcServerLink link;
        if (server()) {
            std::string error;
            ASSERT_TRUE(link.connect(PosCatalogue::connectionString(dir.path() + QStringLiteral("/server.db")), &error));
        }
        // Declared last, so the store is destroyed before the link and the session it was given.
        TableStore store(session, &link, server());
        use(store);
    }

    // Declared before processes_, so the processes are destroyed first and the folder is removed
    // after them.
    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_P(TableStationTest, NeverTwoHoldersAndTheRefusedStationSeesTheHolder) {
    const QString release = dir.path() + QStringLiteral("/release");
    QProcess* first = station(common("open", "ST1") << QStringLiteral("4") << release);
    // The second station may start only once the table is surely held. From here the first one
    // waits at most 600 times 50 ms, about 30 seconds, for the release file.
    ASSERT_TRUE(waitForLine(QStringLiteral("enter ST1")));
    finish(station(common("open", "ST2") << QStringLiteral("2")));  // refused while ST1 holds the table
    // Only the file's existence counts; the temporary QFile creates it empty and closes it at the
    // end of the statement.
    QFile(release).open(QIODevice::WriteOnly);
    QProcess* second = station(common("open", "ST2") << QStringLiteral("6"));
    finish(first);
    finish(second);

    // Replays the log in order: holder is empty while the table is free, and "enter " and "leave "
    // are both six characters, hence mid(6).
    QString holder;
    int entered = 0, refusals = 0;
    for (const QString& line : lines()) {
        if (line.startsWith(QStringLiteral("enter "))) {
            EXPECT_TRUE(holder.isEmpty()) << line.toStdString() << " while " << holder.toStdString() << " holds";
            holder = line.mid(6);
            ++entered;
        } else if (line.startsWith(QStringLiteral("leave "))) {
            EXPECT_EQ(line.mid(6), holder);
            holder.clear();
        } else if (line.contains(QStringLiteral("目前此桌"))) {
            // The second word of "msg ST2 <text>" is the station that was refused, and the text
            // must name the other one.
            const QString who = line.section(QLatin1Char(' '), 1, 1);
            EXPECT_TRUE(line.contains(QStringLiteral("目前此桌") + (who == QStringLiteral("ST1") ? QStringLiteral("ST2")
                                                                                                : QStringLiteral("ST1"))))
                << line.toStdString();
            ++refusals;
        }
    }
    EXPECT_GE(refusals, 2);  // both clicks of the second station while the first held
    // Each click ends in an order form or a refusal: 4 from ST1, then 2 and 6 from ST2.
    EXPECT_EQ(entered + refusals, 12);
    withStore([](TableStore& s) {
        const TableRows r = s.tableAt(QStringLiteral("A01"), QStringLiteral("A"));
        ASSERT_TRUE(r.first());
        EXPECT_EQ(rowLong(*r.first(), "opmark"), 0);
    });
}

TEST_P(TableStationTest, TwoSplitsInOneAreaNeverShareANumber) {
    // Starting at 20 keeps newly issued numbers clear of the 8 tables already in the area.
    withStore([](TableStore& s) {
        ASSERT_TRUE(s.update("tsarea", {db::FieldAssignment::set("imaxno", db::Value::numeric(20))},
                             "LTRIM(RTRIM(areano)) = ?", {db::Value::character("A")})
                        .ok);
    });
    // One station splits the odd tables and the other the even ones, so they compete for the
    // area's number and not for a table.
    QProcess* a = station(common("split", "ST1") << QStringLiteral("1") << QStringLiteral("3") << QStringLiteral("5")
                                                 << QStringLiteral("7"));
    QProcess* b = station(common("split", "ST2") << QStringLiteral("2") << QStringLiteral("4") << QStringLiteral("6")
                                                 << QStringLiteral("8"));
    finish(a);
    finish(b);
    EXPECT_EQ(lines().filter(QStringLiteral("拆桌作業完成")).size(), 8);
    withStore([this](TableStore& s) {
        // Each split writes the mother table and two more, so 8 splits take 16 numbers: 20 + 16 =
        // 36, and 8 + 16 = 24 rows. A number issued twice would make the set smaller than the row
        // count.
        EXPECT_EQ(rowLong(areaRowOf(s), "imaxno"), 36);
        const TableRows all = s.select("tstable", "LTRIM(RTRIM(areano)) = ?", {db::Value::character("A")});
        ASSERT_EQ(all.rows.size(), 24u);
        std::set<long> numbers;
        for (const db::Record& r : all.rows) numbers.insert(rowLong(r, "pkno"));
        EXPECT_EQ(numbers.size(), 24u);
        EXPECT_EQ(*numbers.rbegin(), 36);
    });
}

INSTANTIATE_TEST_SUITE_P(Sources, TableStationTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Local"; });

}  // namespace
}  // namespace orlex::pos::testing
