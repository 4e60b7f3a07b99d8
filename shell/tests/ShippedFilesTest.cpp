// Shipped layouts and scripts reach a working folder once and never over a site's copy.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/ShippedFiles.h"

namespace orlex::shell {
namespace {

// Checks installMissingFiles() between two temporary folders, using small helpers that write and
// read whole files. The install runs twice: first with one file missing, then with nothing left to
// copy.
void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing copy shows up as a failed
    // comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ShippedFilesTest, MissingFilesAreCopiedAndEditedOnesKept) {
    QTemporaryDir dist, work;
    write(dist.filePath(QStringLiteral("rpt/rpasno.rpx")), "shipped");
    write(dist.filePath(QStringLiteral("rpt/RpAsset.rpx")), "shipped");
    write(work.filePath(QStringLiteral("rpt/RPASNO.RPX")), "edited by the site");
    // Two files are shipped but the count is 1: RPASNO.RPX matches rpasno.rpx despite its case and
    // is kept, while RpAsset.rpx is copied as rpasset.rpx.
    EXPECT_EQ(installMissingFiles(dist.filePath(QStringLiteral("rpt")), work.filePath(QStringLiteral("rpt"))), 1);
    EXPECT_EQ(read(work.filePath(QStringLiteral("rpt/RPASNO.RPX"))), QByteArray("edited by the site"));
    EXPECT_EQ(read(work.filePath(QStringLiteral("rpt/rpasset.rpx"))), QByteArray("shipped")) << "a lower-case name";
    EXPECT_EQ(installMissingFiles(dist.filePath(QStringLiteral("rpt")), work.filePath(QStringLiteral("rpt"))), 0);
}

}  // namespace
}  // namespace orlex::shell
