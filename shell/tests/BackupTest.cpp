// Rotating backups into weekday folders, with a copy failure injected through the
// file seam.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/RotatingBackup.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell {
namespace {

// Runs the weekday backup on real files in a temporary folder, with a fixed clock and scripted
// answers. The fixture prepares one source file per folder and a subfolder that plays the backup
// volume; backup() then builds a new RotatingBackup over the shared state and performs one run.
// Copies pass through a wrapper around the disk that counts them and can refuse one. Expected
// messages have to be queued before each run, since consent and result are handled inside it.
class FailingFiles final : public BackupFiles {
public:
    // The number is compared with a count that carries on from run to run, so a test that has
    // already made a backup resets copies first.
    int failCopyNumber = 0;  // 1-based; 0 never
    int copies = 0;
    bool exists(const QString& p) const override { return disk.exists(p); }
    bool makePath(const QString& f) override { return disk.makePath(f); }
    bool copyFile(const QString& from, const QString& to) override {
        // The count rises before the comparison, and a refused copy never touches the disk. With
        // 3, copies one and two are made, the third returns false and a fourth would go through
        // again.
        return ++copies != failCopyNumber && disk.copyFile(from, to);
    }
    bool removeFolder(const QString& f) override { return disk.removeFolder(f); }
    bool rename(const QString& from, const QString& to) override { return disk.rename(from, to); }
    bool listFiles(const QString& f, QStringList* names) const override { return disk.listFiles(f, names); }
    DiskBackupFiles disk;
};

class BackupTest : public testing::ShellFixture {
protected:
    BackupTest() {
        QDir work(dir.path());
        for (const char* folder : {"rpt", "data", "prg", "volume"}) work.mkpath(QString::fromLatin1(folder));
        write(QStringLiteral("rpt/rpasset.xml"), "layout");
        write(QStringLiteral("data/as.db"), "assets v2");
        write(QStringLiteral("prg/scr_asset.js"), "script");
        write(QStringLiteral("sysinit.ovl"), "settings");
        state._xbkdisk = work.filePath(QStringLiteral("volume"));
        // The blanks and the trailing backslash are there on purpose: the first test expects the
        // backup to store the name back as "KV_BACK".
        state._xbkdir = QStringLiteral(" KV_BACK\\ ");
        state.marks.setString(QStringLiteral("0"), QString(500, QLatin1Char('0')));
        clock.set(QDateTime(QDate(2024, 1, 14), QTime(18, 0)));  // a Sunday
    }
    void write(const QString& relative, const QByteArray& content) {
        QFile file(QDir(dir.path()).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        // A missing file reads as empty content, so tests that need to prove absence ask
        // QFile::exists instead.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    RotatingBackup::Result backup() {
        RotatingBackup rotating(state, msg, clock, files, [this] { ++closes; });
        return rotating.backup7();
    }
    // The path assumes the folder KV_BACK; "7" gives the Sunday folder and "7.new" its neighbour.
    QString day(const char* n) const { return dir.path() + QStringLiteral("/volume/KV_BACK/ORLEX/") + QLatin1String(n); }

    FailingFiles files;
    int closes = 0;
};

TEST_F(BackupTest, SundayFillsFolderSevenAfterConsent) {
    // Answer 6 gives consent and lets the backup run; answer 7 to the same question makes it
    // return Refused.
    messages.expect(QLatin1Char('Y'), QStringLiteral("產生備份目錄.*KV_BACK/ORLEX"), 6)
        .expect(QLatin1Char('S'), QStringLiteral("備份完成"), 1);
    EXPECT_EQ(backup(), RotatingBackup::Result::Completed);
    EXPECT_EQ(state._xbkdir, QStringLiteral("KV_BACK")) << "stored back without the backslash";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(read(day("7") + QStringLiteral("/data/as.db")), "assets v2");
    EXPECT_EQ(read(day("7") + QStringLiteral("/rpt/rpasset.xml")), "layout");
    EXPECT_EQ(read(day("7") + QStringLiteral("/sysinit.ovl")), "settings");
    for (const char* other : {"1", "6"}) EXPECT_TRUE(QDir(day(other)).exists());
    const QList<ui::ScriptedMessageService::ShownStatus>& progress = messages.statusTexts();
    // Nine texts are shown. The one at index 1 still has all seven dashes, and seven steps later,
    // at index 8, each has become an arrow.
    ASSERT_EQ(progress.size(), 9);
    EXPECT_EQ(progress[1].text, QStringLiteral("資料整理中>1--2--3--4--5--6--7--OK"));
    EXPECT_EQ(progress[8].text, QStringLiteral("資料整理中>1>>2>>3>>4>>5>>6>>7>>OK"));
}

TEST_F(BackupTest, CopyFailureKeepsThePreviousCopyOfTheDay) {
    messages.expect(QLatin1Char('Y'), QStringLiteral("產生備份目錄"), 6).expect(QLatin1Char('S'), QStringLiteral("備份完成"), 1);
    ASSERT_EQ(backup(), RotatingBackup::Result::Completed);
    write(QStringLiteral("data/as.db"), "assets v3");
    write(QStringLiteral("data/st.db"), "suppliers");

    files.copies = 0;
    files.failCopyNumber = 3;  // the second data file
    // Only the failure message is queued: the folders exist from the first run, so consent is not
    // asked for again.
    messages.expect(QLatin1Char('S'), QStringLiteral("資料被暫用或是檔案不存在"), 1);
    EXPECT_EQ(backup(), RotatingBackup::Result::CopyFailed);
    // The new as.db was copied before the third copy failed, yet the day's folder still holds v2,
    // so a run replaces the day only when it succeeds as a whole.
    EXPECT_EQ(read(day("7") + QStringLiteral("/data/as.db")), "assets v2");
    EXPECT_FALSE(QFile::exists(day("7") + QStringLiteral("/data/st.db")));
    EXPECT_FALSE(QDir(day("7.new")).exists());
}

TEST_F(BackupTest, RefusalsChangeNothing) {
    messages.expect(QLatin1Char('Y'), QStringLiteral("產生備份目錄"), 7);
    EXPECT_EQ(backup(), RotatingBackup::Result::Refused);
    EXPECT_FALSE(QDir(dir.path() + QStringLiteral("/volume/KV_BACK")).exists());

    // With the volume absent the run is refused by a message alone, before any question about
    // creating folders.
    state._xbkdisk = dir.path() + QStringLiteral("/no-such-volume");
    messages.expect(QLatin1Char('S'), QStringLiteral("設定備份磁碟不存在"), 1);
    EXPECT_EQ(backup(), RotatingBackup::Result::Refused);
}

TEST_F(BackupTest, EmptyBackupFolderPutsTheWeekdayFolderAtTheVolumeRoot) {
    state._xbkdir.clear();
    // Monday maps to folder 1, as Sunday maps to 7. With no backup folder set, the file is
    // expected at volume/1, directly under the volume.
    clock.set(QDateTime(QDate(2024, 1, 15), QTime(8, 0)));  // Monday
    messages.expect(QLatin1Char('Y'), QStringLiteral("volume/ORLEX$"), 6).expect(QLatin1Char('S'), QStringLiteral("備份完成"), 1);
    EXPECT_EQ(backup(), RotatingBackup::Result::Completed);
    EXPECT_EQ(read(dir.path() + QStringLiteral("/volume/1/data/as.db")), "assets v2");
}

}  // namespace
}  // namespace orlex::shell
