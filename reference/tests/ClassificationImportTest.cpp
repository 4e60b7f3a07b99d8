// The classification import: the CSV reader and the file checks as plain functions, the
// three merge modes over the real containers, and the import window on small files.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "framework/testing/ContainerFormFixture.h"
#include "platform/text/Big5.h"
#include "platform/text/TextDecode.h"
#include "platform/ui/forms/testing/EscapeOnStatus.h"
#include "platform/ui/forms/testing/FormDriver.h"
#include "reference/Classifications.h"
#include "reference/tests/StoredClassifications.h"
#include "reference/forms/asnoin.h"

namespace orlex::reference {
namespace {

using ui::testing::FormDriver;

// The extension is matched without regard to case and need not end the path: x.csv.bak passes,
// while a.TXT and an empty path do not.
TEST(ClassificationCsvTest, CsvPaths) {
    for (const auto& [path, csv] : std::vector<std::pair<std::string, bool>>{
             {"/tmp/a.csv", true}, {"/tmp/A.CSV", true}, {"/tmp/x.csv.bak", true}, {"/tmp/a.TXT", false}, {"", false}})
        EXPECT_EQ(isCsvPath(path), csv) << path;
}

// The first text has four lines but gives two rows, because the header and the blank line count
// for nothing. The quoted "鋼,筋" stays one value despite its comma. The second text puts one fault
// on each of several lines, and the faults are gathered per kind instead of stopping at the first.
TEST(ClassificationCsvTest, LinesAreCheckedAndFitted) {
    const ImportFile good = readImportFile(
        "h\r\n"
        "ABCDEFGHIJKLMNOPQRSTU,名稱,K1,8,台,\"鋼,筋\"\r\n"
        "\r\n"
        "B1,只有名稱\r\n");
    ASSERT_TRUE(good.ok());
    ASSERT_EQ(good.rows.size(), 2u);
    EXPECT_EQ(good.rows[0].asfixno, "ABCDEFGHIJKLMNOPQRST") << "a 21-character code is cut to 20";
    EXPECT_EQ(good.rows[0].nusey, 8);
    EXPECT_EQ(good.rows[0].confrem, "鋼,筋");
    EXPECT_EQ(good.rows[1].kindno, "");
    EXPECT_EQ(good.rows[1].nusey, 0) << "missing values are blank or 0";

    const ImportFile bad = readImportFile("h\n,blank\nA1,x\nA1,again\nA2,x,,123\nA3,x,,-1\nA4,x,,7\n");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.blankCodes, std::vector<int>{2});
    EXPECT_EQ(bad.repeatedCodes, std::vector<int>{4});
    EXPECT_EQ(bad.badLives, (std::vector<int>{5, 6}));
}

TEST(ClassificationCsvTest, Big5AndUtf8FilesReadAlike) {
    const std::string utf8 = "h\r\nA1,機器設備,K1,5,台,鋼\r\n";
    const std::string big5 = text::toBig5(utf8);
    // Makes sure the conversion changed the bytes; otherwise the third pass of the loop would only
    // repeat the first.
    ASSERT_NE(big5, utf8);
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, big5}) {
        const ImportFile file = readImportFile(text::decodeUtf8OrBig5(bytes).text);
        ASSERT_EQ(file.rows.size(), 1u);
        EXPECT_EQ(file.rows[0].asfixname, "機器設備");
        EXPECT_EQ(file.rows[0].unit, "台");
    }
}

class ClassificationImportTest : public framework::testing::ContainerFormFixture {
protected:
    void store(const char* code, const char* name) { insert("asno", {{"asfixno", c(code)}, {"asfixname", c(name)}}); }
    QStringList stored() { return testing::storedClassifications(session); }
    // The file object is destroyed on return, which flushes and closes it, so the import window
    // reads the complete content.
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // Runs the import window on a path in a mode; the window's last message must be `message`.
    bool runImport(const QString& path, int mode, const QString& message) {
        asnoin window(environment);
        window.start();
        FormDriver::showActive(window.form1());
        FormDriver::typeOver(window.Getkey1->Text1, path);
        window.Opkey1->setValue(mode);
        // The first character of the message is handed over separately and the rest is escaped, so
        // brackets and dots match literally. The trim removes the blank in "S 匯入完成". The
        // expectation has to be set before the click, because the message comes up during it.
        messages.expect(message.at(0), QRegularExpression::escape(message.mid(1).trimmed()), 1);
        FormDriver::click(window.Importbtn);
        messages.verifyAllConsumed();
        // True once the window is on its way out, which the tests below see after a finished
        // import and not after a refused or stopped one.
        return window.releasing();
    }
};

// Each case starts from A1=一 and A2=二. With the file's A1=新一 and A3=新三, Replace overwrites A1 and
// adds A3, Ignore keeps the stored A1 and adds A3, and Reload leaves only the file's two rows. An
// empty file changes nothing in the first two modes but empties the table in Reload.
TEST_F(ClassificationImportTest, TheThreeModes) {
    const std::vector<Classification> file = {{"A1", "新一", "", 0, "", ""}, {"A3", "新三", "", 0, "", ""}};
    const struct {
        ImportMode mode;
        std::vector<Classification> rows;
        QStringList after;
    } cases[] = {
        {ImportMode::Replace, {}, {QStringLiteral("A1=一"), QStringLiteral("A2=二")}},
        {ImportMode::Ignore, {}, {QStringLiteral("A1=一"), QStringLiteral("A2=二")}},
        {ImportMode::Reload, {}, {}},
        {ImportMode::Replace, file, {QStringLiteral("A1=新一"), QStringLiteral("A2=二"), QStringLiteral("A3=新三")}},
        {ImportMode::Ignore, file, {QStringLiteral("A1=一"), QStringLiteral("A2=二"), QStringLiteral("A3=新三")}},
        {ImportMode::Reload, file, {QStringLiteral("A1=新一"), QStringLiteral("A3=新三")}},
    };
    for (const auto& test : cases) {
        // Mode times ten plus the row count, 0 or 2, gives each case its own number in a failure
        // report.
        SCOPED_TRACE(int(test.mode) * 10 + int(test.rows.size()));
        // Clears what the previous case left, under an alias of its own that is closed again
        // before the import runs.
        db::Cursor* all = session.use("asno", "clear_asno");
        all->deleteWhere();
        session.close("clear_asno");
        store("A1", "一");
        store("A2", "二");
        ASSERT_TRUE(importClassifications(session, test.mode, test.rows).ok());
        EXPECT_EQ(stored(), test.after);
    }
    // With the fault on, a Reload must report failure and must not leave the table emptied; the
    // rows of the last case above stay. The fault is switched off before the table is read.
    session.setFaultInjection({0, true});
    EXPECT_FALSE(importClassifications(session, ImportMode::Reload, file).ok());
    session.setFaultInjection({});
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("A1=新一"), QStringLiteral("A3=新三")})) << "all or nothing";
}

// Three refusals come first, for the file type, an unreadable file and bad content, each leaving
// the window open and A1 as it was. Only then does the good file go in, with mode 1 overwriting A1
// and adding B1.
TEST_F(ClassificationImportTest, TheWindowChecksThePathAndTheFile) {
    store("A1", "一");
    const QString good = writeFile(QStringLiteral("good.csv"), "h\r\nA1,新一,,9\r\nB1,乙,,12\r\n");
    const QString text = writeFile(QStringLiteral("good.TXT"), "h\r\nB1,乙\r\n");
    const QString bad = writeFile(QStringLiteral("bad.csv"), "h\n,x\nB1,x\nB1,y\nB2,x,,123\n");
    EXPECT_FALSE(runImport(text, 1, QStringLiteral("S所選擇匯入的檔案非CSV格式,無法匯入!")));
    EXPECT_FALSE(runImport(dir.filePath(QStringLiteral("missing.csv")), 1,
                           QStringLiteral("W檔案無法讀取:") + dir.filePath(QStringLiteral("missing.csv"))));
    EXPECT_FALSE(runImport(bad, 3, QStringLiteral("S檔案內容有誤,無法匯入!\n分類代號空白:第2行\n分類代號重覆:第4行\n耐用年限有誤:第5行")));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("A1=一")}) << "nothing changes";
    EXPECT_TRUE(runImport(good, 1, QStringLiteral("S 匯入完成")));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("A1=新一"), QStringLiteral("B1=乙")}));
    EXPECT_EQ(session.queryValue("SELECT nusey FROM asno WHERE asfixno = 'B1'")->number().toLongLong(), 12)
        << "two digits of life, beside the three refused above";
}

// Esc while the status window shows the reading, or the writing: nothing is stored and
// the window stays open; without it the file goes in.
TEST_F(ClassificationImportTest, EscStopsTheImportWithNothingStored) {
    store("A1", "一");
    QByteArray csv = "h\r\n";
    // The row count also appears in the second status pattern below, so the two have to change
    // together.
    for (int n = 0; n < 30000; ++n) csv += "C" + QByteArray::number(n) + ",名稱,K1,5,台,\r\n";
    const QString path = writeFile(QStringLiteral("many.csv"), csv);
    // Each phase gets a fresh window and the same file. Mode 3 replaces the stored rows, so A1
    // still being there shows that stopping during the writing undoes the removal as well.
    for (const char* phase : {"^資料讀取中 \\d+%  \\(按 Esc 鍵中止\\)$", "^資料寫入中 \\d+ / 30000 筆"}) {
        SCOPED_TRACE(phase);
        asnoin window(environment);
        window.start();
        FormDriver::showActive(window.form1());
        FormDriver::typeOver(window.Getkey1->Text1, path);
        window.Opkey1->setValue(3);
        // Must exist before the click, since the import runs inside it. The check of pressed()
        // afterwards proves that a status matching the pattern really appeared.
        ui::testing::EscapeOnStatus escape(messages, window.form1(), QString::fromUtf8(phase));
        messages.expect(QLatin1Char('S'), QStringLiteral("^匯入已中止，未更新任何資料$"), 1);
        FormDriver::click(window.Importbtn);
        messages.verifyAllConsumed();
        EXPECT_TRUE(escape.pressed());
        EXPECT_FALSE(window.releasing());
        EXPECT_EQ(stored(), QStringList{QStringLiteral("A1=一")});
    }
    // Exactly 30000 rows, C0 to C29999: the old A1 is gone, as mode 3 keeps nothing that is not in
    // the file.
    EXPECT_TRUE(runImport(path, 3, QStringLiteral("S 匯入完成")));
    EXPECT_EQ(stored().size(), 30000);
}

TEST_F(ClassificationImportTest, TheSampleFileHoldsTheHeaderOnly) {
    // Set before the window is created, because the path it proposes on start is built from this
    // folder.
    state._xtemppath = dir.filePath(QStringLiteral("temp")) + QLatin1Char('/');
    asnoin window(environment);
    window.start();
    FormDriver::showActive(window.form1());
    EXPECT_EQ(window.Getkey1->Text1->text(), dir.filePath(QStringLiteral("temp/asno.csv")));
    messages.expect(QLatin1Char('S'), QRegularExpression::escape(QStringLiteral("範例檔存放路徑") + window.samplePath()), 1);
    FormDriver::click(window.Samplebtn);
    messages.verifyAllConsumed();
    QFile sample(window.samplePath());
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // Opened without text mode, so the comparison is byte for byte and includes the CRLF. Read
    // back as an import file, the header gives no rows.
    EXPECT_EQ(sample.readAll(), QByteArray("asfixno,asfixname,kindno,nusey,unit,confrem\r\n"));
    EXPECT_TRUE(readImportFile(sampleImportHeader()).rows.empty());

    // without a temporary folder in the settings: the working folder's "temp", made when missing
    state._xtemppath.clear();
    // The second window takes its folder from workdir, since the temporary path is now empty; the
    // click must create work/temp before the sample can be written there.
    state.workdir = dir.filePath(QStringLiteral("work"));
    asnoin unset(environment);
    unset.start();
    FormDriver::showActive(unset.form1());
    EXPECT_EQ(unset.Getkey1->Text1->text(), dir.filePath(QStringLiteral("work/temp/asno.csv")));
    messages.expect(QLatin1Char('S'), QRegularExpression::escape(QStringLiteral("範例檔存放路徑") + unset.samplePath()), 1);
    FormDriver::click(unset.Samplebtn);
    messages.verifyAllConsumed();
    EXPECT_TRUE(QFile::exists(unset.samplePath()));
}

}  // namespace
}  // namespace orlex::reference
