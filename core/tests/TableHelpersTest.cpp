// Temporary names, opens shared and exclusive, table locks and free tables.
#include "core/tests/DataFixture.h"

#include <QDir>
#include <QFile>

namespace orlex::core::testing {
namespace {

class TableHelpersTest : public DataFixture {};

TEST_F(TableHelpersTest, TempfileNamesAndDisposal) {
    state._xtemppath = QStringLiteral("tmp\\");
    const QString first = temp.tempfile(QStringLiteral("F"));
    const QString second = temp.tempfile(QStringLiteral("C"));
    EXPECT_NE(first.section(QLatin1Char('/'), -1), second);
    EXPECT_EQ(state._xalias, second);
    EXPECT_TRUE(first.startsWith(dir.filePath(QStringLiteral("tmp/_"))));
    EXPECT_TRUE(second.startsWith(QLatin1Char('_')));

    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("tmp"))));
    const QString alias = first.section(QLatin1Char('/'), -1);
    ASSERT_TRUE(tables.createdbf(first, {QStringLiteral("asfixno C(20)"), QStringLiteral("numeric N(2,0)"),
                                         QStringLiteral("bdepdate D(8)"), QStringLiteral("smark L(1)")}).ok());
    ASSERT_NE(session.cursor(alias.toStdString()), nullptr);
    EXPECT_EQ(session.cursor(alias.toStdString())->fields().size(), 4u);
    EXPECT_FALSE(tables.createdbf(first + QStringLiteral("x"), {QStringLiteral("bad")}).ok());

    tables.deltemp(first, QStringLiteral("0"));  // closes, keeps the files
    EXPECT_FALSE(session.isOpen(alias.toStdString()));
    EXPECT_TRUE(QFile::exists(first + QStringLiteral(".db")));
    ASSERT_TRUE(tables.openfile(first).ok());
    tables.deltemp(first, alias);                 // closes that alias and erases
    EXPECT_FALSE(session.isOpen(alias.toStdString()));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("tmp"))).entryList(QDir::Files).isEmpty());
    tables.erasetemp(first);                      // nothing left: nothing happens
}

// A work table leaves nothing behind: not its lock file, whether it was held shared,
// exclusively or with row locks, and whichever way it is disposed of; files of other
// names stay.
TEST_F(TableHelpersTest, DisposedWorkTablesLeaveNoLockFile) {
    state._xtemppath = QStringLiteral("tmp\\");
    const QString folder = dir.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile other(folder + QStringLiteral("/keep.csv"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    const auto leftOver = [&] { return QDir(folder).entryList(QDir::Files); };
    for (const char* disposal : {"erasetemp", "deltemp", "eraseWorkFiles"}) {
        SCOPED_TRACE(disposal);
        const QString path = temp.tempfile(QStringLiteral("F"));
        const QString alias = state._xalias;
        ASSERT_TRUE(tables.createdbf(path, {QStringLiteral("astno C(20)")}).ok());
        tables.close(alias);
        ASSERT_TRUE(tables.openonly(path).ok());
        ASSERT_TRUE(tables.appenddb().ok());  // a row locked too
        EXPECT_TRUE(leftOver().contains(alias + QStringLiteral(".db.lck")));
        if (QByteArray(disposal) == "erasetemp") {
            tables.erasetemp(path);  // by its path, so still open while its files go
            tables.close(alias);
        } else if (QByteArray(disposal) == "deltemp") {
            tables.deltemp(path, alias);
        } else {
            tables.close(alias);
            TempFiles::eraseWorkFiles(path.toUpper().replace(folder.toUpper(), folder));
        }
        EXPECT_FALSE(session.isOpen(alias.toStdString()));
        EXPECT_EQ(leftOver(), QStringList{QStringLiteral("keep.csv")});
    }
}

TEST_F(TableHelpersTest, ExclusiveOpenRefusalsCanBeToldApart) {
    ASSERT_TRUE(tables.openfile(QStringLiteral("dept")).ok());
    script.expect(QLatin1Char('W'), QStringLiteral("^檔案使用中\\(dept\\)$"), 1);
    EXPECT_EQ(tables.openonly(QStringLiteral("dept")).code(), Outcome::Code::InUseHere);
    EXPECT_TRUE(session.isOpen("dept"));
    tables.close(QStringLiteral("dept"));

    const std::filesystem::path data = std::filesystem::path(dir.path().toStdString()) / "data";
    db::DataSession otherSession;
    ASSERT_TRUE(otherSession.attachContainer(data, "as").ok());
    TableHelpers other(state, messages, otherSession);
    ASSERT_TRUE(other.openfile(QStringLiteral("dept")).ok());
    EXPECT_EQ(tables.openonly(QStringLiteral("dept")).code(), Outcome::Code::HeldByOther);
    other.close(QStringLiteral("dept"));
    // The attached container alone keeps the other session present.
    EXPECT_EQ(tables.openonly(QStringLiteral("dept")).code(), Outcome::Code::HeldByOther);
    ASSERT_TRUE(otherSession.detachContainer("as").ok());
    EXPECT_TRUE(tables.openonly(QStringLiteral("dept")).ok());
    // While the table is held exclusively the other session cannot even come in.
    EXPECT_EQ(otherSession.attachContainer(data, "as").code, db::DbCode::InUse);
    EXPECT_FALSE(otherSession.hasContainer("as"));
}

TEST_F(TableHelpersTest, TableLockHeldElsewhereShowsTheRetryMessage) {
    ASSERT_TRUE(tables.openfile(QStringLiteral("dept")).ok());
    ASSERT_TRUE(tables.appenddb().ok());
    db::LockManager otherWorkstation;
    const std::string lockFile = db::LockManager::lockFileFor(session.containerFile("as")->string());
    ASSERT_EQ(otherWorkstation.lockTable(lockFile, "DEPT"), db::LockResult::HeldByOther);  // our row lock
    tables.unlockdb();
    ASSERT_EQ(otherWorkstation.lockTable(lockFile, "DEPT"), db::LockResult::Acquired);
    script.expect(QLatin1Char('S'), QStringLiteral("目前檔案被鎖定"), 1);
    EXPECT_EQ(tables.lockfdb().code(), Outcome::Code::Cancelled);  // tests never wait
    otherWorkstation.unlockAll();
    EXPECT_TRUE(tables.lockfdb().ok());
}

}  // namespace
}  // namespace orlex::core::testing
