// Header repair on small table and memo files written byte by byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/HeaderBytes.h"
#include "shell/TableHeaderRepair.h"
#include "platform/ui/forms/ScriptedDialogService.h"
#include "shell/tests/ShellFixture.h"

namespace orlex::shell {
namespace {

// A table file: type byte, stored count, header length 97 (32 + two field descriptors
// + terminator), record length 11, then `records` records and an optional end byte.
QByteArray tableFile(unsigned char type, std::uint32_t storedCount, int records, bool endByte) {
    // The header starts as zeros, so a fresh table carries only the four values set below; the two
    // field descriptors stay blank.
    QByteArray bytes(97, '\0');
    bytes[0] = char(type);
    // Each replacement is as long as the gap it fills (four bytes at 4, two at 8, two at 10). A
    // longer one would shift the rest of the header and move the records away from offset 97.
    bytes.replace(4, 4, HeaderBytes::littleEndian32(storedCount));
    bytes.replace(8, 2, HeaderBytes::Dec2Word(97));
    bytes.replace(10, 2, HeaderBytes::Dec2Word(11));
    // `storedCount` and `records` are independent, which lets a test write a header that disagrees
    // with the file length. Twelve records with an end byte give 97 + 132 + 1 = 230 bytes.
    bytes.append(QByteArray(records * 11, ' '));
    if (endByte) bytes.append(char(0x1A));
    return bytes;
}

class HeaderRepairTest : public testing::ShellFixture {
protected:
    // Opening for writing truncates, so a name can be reused within a test. The file is flushed
    // and closed when `file` goes out of scope, before the caller hands the path to the repair.
    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A file that cannot be opened reads as an empty array, not as a test failure of its own.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(HeaderRepairTest, RecordCountFollowsTheFileLength) {
    // The header says 10, but (230 - 97) / 11 gives 12 with one byte over, the end byte, which
    // must not count as a record. A corrected count returns the table's type byte, and the second
    // run returns 0 because nothing is left to change.
    const QString path = put(QStringLiteral("asset.dbf"), tableFile(0x30, 10, 12, true));
    EXPECT_EQ(TableHeaderRepair::UFIXDBF(path), 0x30);
    EXPECT_EQ(HeaderBytes::readLittleEndian32(read(path), 4), 12u);
    EXPECT_EQ(TableHeaderRepair::UFIXDBF(path), 0);

    // 70000 does not fit in 16 bits: if only the low two bytes were written, the count would read
    // back as 4464.
    const QString large = put(QStringLiteral("large.dbf"), tableFile(0x03, 5, 70000, false));
    EXPECT_EQ(TableHeaderRepair::UFIXDBF(large), 0x03);
    EXPECT_EQ(HeaderBytes::readLittleEndian32(read(large), 4), 70000u);
}

TEST_F(HeaderRepairTest, FailuresAreNegative) {
    struct Case {
        QByteArray bytes;
        int expected;
    };
    // Only the stored header length is altered. The type byte and the real 97 header bytes stay
    // valid, so the length field alone causes the refusal.
    QByteArray shortHeader = tableFile(0x30, 1, 3, false);
    shortHeader.replace(8, 2, HeaderBytes::Dec2Word(64));
    // The first case has a valid type byte, 0x30, at offset 0, so it can fail only for its length
    // of 64 bytes. The cases share one file name, each overwriting the one before.
    for (const Case& c : {Case{QByteArray(64, '\x30'), TableHeaderRepair::kTooShort},
                          Case{tableFile(0x00, 1, 3, false), TableHeaderRepair::kInvalidType},
                          Case{shortHeader, TableHeaderRepair::kBadHeaderLength}}) {
        EXPECT_EQ(TableHeaderRepair::UFIXDBF(put(QStringLiteral("t.dbf"), c.bytes)), c.expected);
    }
    EXPECT_EQ(TableHeaderRepair::UFIXDBF(dir.filePath(QStringLiteral("missing.dbf"))), -2);
}

TEST_F(HeaderRepairTest, FixTableRepairsTypeAndCountAndKeepsABackup) {
    // Two faults are planted, type 0x00 and a count of 2 against 4 records, and both the message
    // and the return value count them as 2.
    const QString path = put(QStringLiteral("asset.dbf"), tableFile(0x00, 2, 4, false));
    messages.expect(QLatin1Char('S'), QStringLiteral("共修覆    2個錯誤,修覆完成"), 1);
    EXPECT_EQ(TableHeaderRepair::FixTable(path, true, true, &msg), 2);
    EXPECT_EQ(read(path).at(0), char(0x30));
    EXPECT_EQ(read(dir.filePath(QStringLiteral("asset.FIX"))).at(0), char(0x00)) << "the copy is taken first";
    ASSERT_EQ(messages.statusTexts().size(), 2);
    EXPECT_TRUE(messages.statusTexts()[1].text.contains(QStringLiteral("已修復")));

    // Type 0x31 is accepted as it stands, and the end byte after the fourth record is no fault, so
    // the count of errors is 0.
    const QString healthy = put(QStringLiteral("ok.dbf"), tableFile(0x31, 4, 4, true));
    messages.expect(QLatin1Char('S'), QStringLiteral("檢查無誤"), 1);
    EXPECT_EQ(TableHeaderRepair::FixTable(healthy, false, true, &msg), 0);
    EXPECT_TRUE(messages.statusTexts().last().text.endsWith(QStringLiteral("正常")));

    // An empty path goes to the chooser, and an empty answer from it counts as a cancel, -1. A
    // path that names no file gives -2, the same code as UFIXDBF.
    EXPECT_EQ(TableHeaderRepair::FixTable(QString(), false, false, nullptr, [] { return QString(); }), -1);
    EXPECT_EQ(TableHeaderRepair::FixTable(dir.filePath(QStringLiteral("none.dbf")), false, false, nullptr), -2);
}

// Without a path the file dialog of the host's service asks for the table, with the
// repair's own title, name label and open button; a cancel repairs nothing.
TEST_F(HeaderRepairTest, FixTableAsksForTheFileThroughTheFileDialog) {
    // Whatever the scripted service reports through this callback becomes a test failure.
    ui::ScriptedDialogService files([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
    const QString path = put(QStringLiteral("asset.dbf"), tableFile(0x00, 2, 4, false));
    files.expectFile(path);
    // The result 2 shows that the chosen path went through the same repair as a path passed in
    // directly.
    EXPECT_EQ(TableHeaderRepair::FixTable(QString(), false, false, nullptr, TableHeaderRepair::fileChooser(files)), 2);
    ASSERT_EQ(files.calls().size(), 1);
    const ui::FileRequest& asked = files.calls().first().file;
    EXPECT_EQ(asked.caption, QStringLiteral("選擇需要修復的表格"));
    EXPECT_EQ(asked.nameLabel, QStringLiteral("表格名稱"));
    EXPECT_EQ(asked.acceptLabel, QStringLiteral("選定"));
    // An empty file name plays the cancel. The second argument of `fileChooser` switches the
    // dialog's texts to English.
    files.expectFile(QString());
    EXPECT_EQ(TableHeaderRepair::FixTable(QString(), false, false, nullptr, TableHeaderRepair::fileChooser(files, true)), -1);
    EXPECT_EQ(files.calls().last().file.caption, QStringLiteral("Select need to fix table"));
    EXPECT_EQ(files.calls().last().file.acceptLabel, QStringLiteral("Select"));
}

TEST_F(HeaderRepairTest, MemoNextFreeBlockFromTheLength) {
    // The memo header is big-endian, unlike the table header. With blocks of 64 bytes, 6400 / 64 =
    // 100 must replace the stored next free block 7, while the block size stays as it was.
    QByteArray memo(6400, '\0');
    memo.replace(0, 4, HeaderBytes::ToMSBLSB(7, 4));
    memo.replace(6, 2, HeaderBytes::ToMSBLSB(64, 2));
    const QString path = put(QStringLiteral("asset.fpt"), memo);
    // Here 0 means success even though the header was rewritten; for UFIXDBF it means that nothing
    // needed changing.
    EXPECT_EQ(TableHeaderRepair::UFIXFPT(path), 0);
    const QByteArray header = read(path).left(8);
    EXPECT_EQ(HeaderBytes::UnMSBLSB(header.left(4)), 100u);
    EXPECT_EQ(HeaderBytes::UnMSBLSB(header.mid(6, 2)), 64u);
    EXPECT_EQ(TableHeaderRepair::UFIXFPT(put(QStringLiteral("tiny.fpt"), QByteArray(5, '\0'))), TableHeaderRepair::kTooShort);
}

TEST(HeaderBytesTest, Conversions) {
    EXPECT_EQ(HeaderBytes::Dec2Word(0x1234), QByteArray("\x34\x12", 2));
    EXPECT_EQ(HeaderBytes::Word2Dec(QByteArray("\x34\x12", 2)), 0x1234u);
    // A single byte is read as the low byte, with the missing high byte taken as zero.
    EXPECT_EQ(HeaderBytes::Word2Dec(QByteArray("\xFF", 1)), 0xFFu);
    EXPECT_EQ(HeaderBytes::ToMSBLSB(0x010203, 3), QByteArray("\x01\x02\x03", 3));
    // A width of 0 still yields one byte, the lowest one, so 0x0102 becomes 0x02.
    EXPECT_EQ(HeaderBytes::ToMSBLSB(0x0102, 0), QByteArray("\x02", 1));
    // The explicit length matters: without it the literal would end at its first zero byte.
    EXPECT_EQ(HeaderBytes::UnMSBLSB(QByteArray("\x01\x00\x00", 3)), 0x10000u);
}

}  // namespace
}  // namespace orlex::shell
