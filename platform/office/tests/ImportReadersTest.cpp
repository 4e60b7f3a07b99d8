// The import readers: quoted CSV, fixed-width text in Big5 and UTF-8, workbooks written
// by libxlsxwriter (shared and inline strings, numbers, dates, booleans), a small .xls of
// our own, and files that cannot be read.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/office/CsvReader.h"
#include "platform/office/FixedWidthReader.h"
#include "platform/office/ImportFileReader.h"
#include "platform/office/XlsReader.h"
#include "platform/office/XlsxReader.h"
#include "platform/office/tests/XlsBuilder.h"
#include "platform/text/CodePage.h"

namespace orlex::office {
namespace {

// The row's cells as texts, "-" for a missing one.
std::vector<std::string> texts(const SheetRow& row) {
    // The dash stands for an absent cell, so an expected "-" means no value was read there, while
    // an empty text would show as "".
    std::vector<std::string> out;
    for (const auto& c : row.cells) out.push_back(c ? c->text : "-");
    return out;
}
using Texts = std::vector<std::string>;

TEST(CsvReaderTest, QuotedValuesShortLinesAndLineNumbers) {
    const std::string text =
        "title,anything\r\n"
        "A0001,\"Desk, oak\",K1\r\n"
        "A0002,\"say \"\"hi\"\"\"\r\n"
        "\r\n"
        "   \n"
        "A0003,\"two\nlines\",K3\n"
        "A0004";
    const auto rows = CsvReader::parse(text, true);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(texts(rows[0]), (Texts{"A0001", "Desk, oak", "K1"}));
    // A doubled quote inside a quoted value stands for one quote. The line has two values and the
    // row keeps two cells; nothing is padded to the width of the title.
    EXPECT_EQ(texts(rows[1]), (Texts{"A0002", "say \"hi\""}));
    EXPECT_EQ(texts(rows[2]), (Texts{"A0003", "two\nlines", "K3"}));
    EXPECT_EQ(texts(rows[3]), (Texts{"A0004"}));
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[2].line, 6);
    EXPECT_EQ(rows[3].line, 8);
    // A title with nothing below it is an empty result, not a row.
    EXPECT_TRUE(CsvReader::parse("only a title\r\n", true).empty());
}

// Widths are counted in Big5 bytes, also for a UTF-8 file, so both encodings of the same text must
// give the same cells.
TEST(FixedWidthReaderTest, WidthsCountBig5BytesWhateverTheEncoding) {
    // astno C(20), astname C(150), kindno C(10), getdate D, getcost N(14,4)
    const std::vector<int> widths = {20, 150, 10, 8, 14};
    std::string name = "辦公桌";
    // The padding is 150 - 6 because the three characters take 6 bytes in Big5, though 9 in the
    // UTF-8 literal. The columns then start at bytes 0, 20, 170, 180 and 188, and "ignored" begins
    // at 202, past the last width.
    const std::string line = std::string("A0001") + std::string(15, ' ') + name + std::string(150 - 6, ' ') +
                             "K1        " + "20230115" + "     1234.5000" + "ignored";
    const std::string shortLine = "A0002               短";
    // One line ends in CRLF and the other in LF; the empty line at the end must not become a third
    // row.
    const std::string utf8 = line + "\r\n" + shortLine + "\n\r\n";
    for (const bool big5 : {false, true}) {
        SCOPED_TRACE(big5 ? "Big5" : "UTF-8");
        // Encoding the same text keeps the two rounds comparable: only the bytes handed to the
        // reader differ, and the reader has to detect which encoding it got.
        const std::string bytes = big5 ? text::CodePage::big5().encode(utf8) : utf8;
        const SheetRead read = readImportText(bytes, ImportKind::FixedWidth, widths);
        EXPECT_EQ(read.encoding, big5 ? "Big5" : "UTF-8");
        ASSERT_EQ(read.rows.size(), 2u);
        const Texts first = texts(read.rows[0]);
        ASSERT_EQ(first.size(), 5u);
        EXPECT_EQ(first[0], "A0001" + std::string(15, ' '));
        // Cells come back as UTF-8 in both rounds, so the name is 9 bytes long here even when it
        // was read from 6.
        EXPECT_EQ(first[1].substr(0, 9), name);
        EXPECT_EQ(first[2], "K1        ");
        EXPECT_EQ(first[3], "20230115");
        EXPECT_EQ(first[4], "     1234.5000");
        EXPECT_EQ(texts(read.rows[1]), (Texts{"A0002               ", "短"})) << "the rest is missing";
        EXPECT_FALSE(read.rows[0].cut);
    }
    // a five-character key, blanks and text, read by a ten-wide key alone
    EXPECT_EQ(texts(FixedWidthReader::parse("S0001     more text", {10})[0]), (Texts{"S0001     "}));
    // a double-byte character across a column end belongs to neither column
    const auto straddle = FixedWidthReader::parse("ab中x", {3, 3});
    // In Big5 bytes the line is a, b, two halves of one character, x. The first column ends
    // between the halves, so each half is replaced by a blank: "ab " and " x". The row's cut flag
    // tells the caller that a character was lost this way.
    EXPECT_EQ(texts(straddle[0]), (Texts{"ab ", " x"}));
    EXPECT_TRUE(straddle[0].cut);
}

// Each test gets a fresh temporary directory, which is removed with its files when the fixture is
// destroyed.
class WorkbookTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // A0001 | 書桌 | 12345 | 2023/01/15 | TRUE on row 1, row 2 with a gap in column B.
    std::string writeBook(const char* name, bool inlineStrings) const {
        const std::string file = path(name);
        lxw_workbook_options options = {};
        // With constant_memory libxlsxwriter writes strings into the cells instead of a shared
        // table, which gives the second storage form to read. It also flushes a row once a later
        // one is begun, so the cells below must be written in row order.
        options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
        lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        // A date is stored as a plain serial number; this number format is the one thing that lets
        // a reader tell it from 12345.
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "yyyy/mm/dd");
        worksheet_write_string(sheet, 0, 0, "A0001", nullptr);
        worksheet_write_string(sheet, 0, 1, "書桌", nullptr);
        worksheet_write_number(sheet, 0, 2, 12345, nullptr);
        lxw_datetime when = {2023, 1, 15, 0, 0, 0};
        worksheet_write_datetime(sheet, 0, 3, &when, date);
        worksheet_write_boolean(sheet, 0, 4, 1, nullptr);
        worksheet_write_number(sheet, 1, 0, -3.25, nullptr);
        worksheet_write_string(sheet, 1, 2, "x", nullptr);
        // These characters have to be escaped in the XML, so the expected text shows that they are
        // unescaped on reading.
        worksheet_write_string(sheet, 1, 3, "a&b<c>\"", nullptr);
        // The second sheet stays empty; the rows expected by the tests come from the first one.
        workbook_add_worksheet(book, "second");
        // Closing is what writes the file, and it also frees the workbook with its sheets and
        // formats, so nothing may use them afterwards.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return file;
    }
};

TEST_F(WorkbookTest, FirstSheetCellsOfEveryKind) {
    for (const bool inlineStrings : {false, true}) {
        SCOPED_TRACE(inlineStrings ? "inline strings" : "shared strings");
        const SheetRead read = readImportFile(writeBook(inlineStrings ? "i.xlsx" : "s.xlsx", inlineStrings), ImportKind::Workbook);
        ASSERT_TRUE(read.ok()) << read.failure;
        ASSERT_EQ(read.rows.size(), 2u);
        // Typed cells are compared as normalised text: a date as yyyymmdd whatever its display
        // format, and TRUE as "1".
        EXPECT_EQ(texts(read.rows[0]), (Texts{"A0001", "書桌", "12345", "20230115", "1"}));
        EXPECT_EQ(read.rows[0].cells[2]->kind, CellKind::Number);
        EXPECT_EQ(read.rows[0].cells[3]->kind, CellKind::Date);
        EXPECT_EQ(read.rows[0].cells[4]->kind, CellKind::Boolean);
        // The gap in column B is kept as a missing cell so that later values stay in their
        // columns, but the row ends at its last filled cell, with nothing for column E.
        EXPECT_EQ(texts(read.rows[1]), (Texts{"-3.25", "-", "x", "a&b<c>\""}));
        EXPECT_EQ(read.rows[1].line, 2);
    }
    EXPECT_EQ(serialDate(44941, false), "20230115");
    // The 1904 system starts 1462 days later, so the same day has the serial 44941 - 1462 = 43479.
    EXPECT_EQ(serialDate(44941 - 1462, true), "20230115");
    // The 1900 system counts a 29 February 1900 that never existed. Serial 60 must give that day,
    // or the dates after it would shift by one.
    EXPECT_EQ(serialDate(60, false), "19000229");
    EXPECT_EQ(serialDate(59, false), "19000228");
    // Large numbers must come out without an exponent, and the binary residue of 0.1 + 0.2 must
    // not reach the text.
    EXPECT_EQ(plainNumber(1e15), "1000000000000000");
    EXPECT_EQ(plainNumber(0.1 + 0.2), "0.3");
}

// tests/files/rows.xls, written by make_rows_xls.py beside it: the first worksheet's rows
// above (no boolean) as BIFF8 shared strings, an RK integer, a date-formatted number, a
// plain number and a LABEL string, and an empty second worksheet.
TEST_F(WorkbookTest, TheXlsFixtureGivesTheSameRows) {
    // The macro has to expand to a string literal, since it is joined with the path at compile
    // time.
    const std::string file = ORLEX_TEST_DATA_DIR "/tests/files/rows.xls";
    const SheetRead read = readImportFile(file, ImportKind::Workbook);
    ASSERT_TRUE(read.ok()) << read.failure;
    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(texts(read.rows[0]), (Texts{"A0001", "書桌", "12345", "20230115"}));
    EXPECT_EQ(read.rows[0].cells[2]->kind, CellKind::Number);
    EXPECT_EQ(read.rows[0].cells[3]->kind, CellKind::Date);
    EXPECT_EQ(texts(read.rows[1]), (Texts{"-3.25", "-", "x", "a&b<c>\""}));
    EXPECT_EQ(read.rows[1].line, 2);
    EXPECT_EQ(read.file, file);
}

// A workbook built record by record: a shared string whose characters continue, wide, in
// a CONTINUE record, a rich-text string, MULRK integers and hundredths, formula results
// (number, string, boolean, error), BOOLERR, a custom date format in the 1904 system, a
// chart inside the sheet; in the mini stream and in plain sectors alike.
TEST(XlsReaderTest, RecordsOfTheFirstWorksheetBecomeCells) {
    using namespace testing;
    // The first string declares five characters, but its record holds three, one byte each. The
    // CONTINUE record opens with a new width flag, 1, and supplies the other two as UTF-16 units,
    // so the width changes inside "ABC書桌". The string "x" follows directly.
    const std::string sst = record(0x00FC, le32(3) + le32(3) + le16(5) + '\0' + "ABC") +
                            record(0x003C, std::string(1, '\1') + le16(0x66F8) + le16(0x684C) + narrow("x"));
    // The flag 8 announces formatting runs: the count, 1, stands before the characters and the
    // four-byte run after them. A reader must step over both to get "rich".
    const std::string rich = record(0x00FC, le32(1) + le32(1) + le16(4) + '\x08' + le16(1) + "rich" + le32(0));
    std::string globals = record(0x0022, le16(1)) + record(0x041E, le16(164) + narrow("yyyy/mm/dd"));
    // Cells refer to styles by position in this list, so fifteen fillers put the general style at
    // 15 and the date style at 16. Adding a style before them would shift both indexes.
    for (int i = 0; i < 15; ++i) globals += xf(0);
    globals += xf(0) + xf(164);  // 15 general, 16 the custom date
    // In an RK value the low bit 2 marks an integer and the low bit 1 a division by 100. So (12 <<
    // 2) | 2 is 12, and (150 << 2) | 3 is 150 / 100 = 1.5.
    const std::string rk12 = le32((12u << 2) | 2), rk150 = le32((150u << 2) | 3);
    const std::string formulaTail = le16(0) + le32(0) + le16(0);
    // The chart's BOF and EOF are nested in the sheet, so its cell in column 9 must not appear in
    // row 1, nor may its EOF end the sheet. A formula result ending in FF FF is not a number: its
    // first byte selects a string held in the next record (0), a boolean (1) or an error (2). Row
    // index 2 is left out on purpose to check line numbers.
    std::string sheet = cell(0x00FD, 0, 0, 15, le32(0)) + cell(0x00FD, 0, 1, 15, le32(1)) +
                        record(0x00BD, le16(0) + le16(2) + le16(15) + rk12 + le16(15) + rk150 + le16(3)) +
                        cell(0x0203, 0, 4, 16, f64(43479.0)) +  // 1904 system: 2023-01-15
                        bof(0x0020) + cell(0x0203, 0, 9, 15, f64(1)) + record(0x000A) +
                        cell(0x0006, 1, 0, 15, f64(2.5) + formulaTail) +
                        cell(0x0006, 1, 1, 15, std::string("\0\0\0\0\0\0\xFF\xFF", 8) + formulaTail) + record(0x0207, narrow("sum")) +
                        cell(0x0006, 1, 2, 15, std::string("\1\0\1\0\0\0\xFF\xFF", 8) + formulaTail) +
                        cell(0x0006, 1, 3, 15, std::string("\2\0\7\0\0\0\xFF\xFF", 8) + formulaTail) +
                        cell(0x0205, 1, 4, 15, std::string("\0\0", 2)) + cell(0x0205, 1, 5, 15, std::string("\x07\1", 2)) +
                        cell(0x0204, 3, 1, 15, wide(u"書"));
    // The unpadded stream is below 4096 bytes and goes to the mini stream; 9000 bytes force plain
    // sectors. The zeros lie behind the last sheet's EOF and must not change the result.
    for (const bool padded : {false, true}) {
        SCOPED_TRACE(padded);
        std::string stream = workbook(globals + sst, {sheet, cell(0x0203, 0, 0, 15, f64(7))});
        if (padded) stream.resize(9000, '\0');
        const SheetRead read = XlsReader::parse(compoundFile(stream), "built.xls");
        ASSERT_TRUE(read.ok()) << read.failure;
        ASSERT_EQ(read.rows.size(), 3u);
        EXPECT_EQ(texts(read.rows[0]), (Texts{"ABC書桌", "x", "12", "1.5", "20230115"}));
        EXPECT_EQ(read.rows[0].cells[4]->kind, CellKind::Date);
        // Errors are missing values: the formula error in column D leaves a gap, and the BOOLERR
        // error in column F does not lengthen the row.
        EXPECT_EQ(texts(read.rows[1]), (Texts{"2.5", "sum", "1", "-", "0"}));
        EXPECT_EQ(read.rows[1].cells[2]->kind, CellKind::Boolean);
        EXPECT_EQ(texts(read.rows[2]), (Texts{"-", "書"}));
        // Sheet row 3, counted from 0, is the third row returned, yet its line is 4, because
        // skipped rows still count.
        EXPECT_EQ(read.rows[2].line, 4);
    }
    const SheetRead richRead = XlsReader::parse(compoundFile(workbook(globals + rich, {cell(0x00FD, 0, 0, 15, le32(0))})));
    ASSERT_TRUE(richRead.ok()) << richRead.failure;
    EXPECT_EQ(texts(richRead.rows.at(0)), (Texts{"rich"}));

    // Damage is refused: a string index past the table, a cut stream, a chain into itself.
    const std::string good = compoundFile(workbook(globals + sst, {sheet}));
    // The allocation table, the file's last sector, sends the stream's first sector to itself.
    std::string looped = compoundFile(workbook(globals + sst, {sheet}).append(6000, '\0'));
    // Appending 6000 bytes put the stream into plain sectors beginning at sector 0, so entry 0 of
    // the table is its first link. Set to 0, it would keep a reader that does not check for loops
    // going round forever.
    looped.replace(looped.size() - 512, 4, le32(0));
    // The cut of 700 bytes takes the whole allocation table and 188 bytes of the directory. The
    // 300-byte stream has an intact container but stops inside the eleventh style record. Column
    // 300 is outside the 256 columns of the format.
    const std::string cases[] = {
        compoundFile(workbook(globals + sst, {cell(0x00FD, 0, 0, 15, le32(3))})),
        good.substr(0, good.size() - 700),
        compoundFile(workbook(globals + sst, {sheet}).substr(0, 300)),
        compoundFile(workbook(globals + sst, {cell(0x0203, 0, 300, 15, f64(1))})),
        looped,
    };
    for (const std::string& bad : cases) {
        const SheetRead read = XlsReader::parse(bad);
        EXPECT_FALSE(read.ok());
        // Cells read before the damage was met must not be handed out as a partial result.
        EXPECT_TRUE(read.rows.empty());
    }
}

TEST_F(WorkbookTest, FilesThatCannotBeReadFailNamingFileAndReason) {
    // A readable workbook is the source of the half file: a zip archive keeps its directory at the
    // end, so the first half alone cannot be opened.
    const std::string good = writeBook("good.xlsx", false);
    QFile whole(QString::fromStdString(good));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    // The file is closed when f goes out of scope, so its content is on disk before a reader opens
    // it.
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName().toStdString();
    };
    // The reason is a fragment searched for in the failure text, so the wording around it may
    // change.
    struct Case {
        std::string file;
        ImportKind kind;
        const char* reason;
    };
    // The name text.xls shows that the extension alone does not make a workbook. The content of
    // fake.xls begins with the compound file signature, so it passes for an .xls and must fail
    // later, on its structure.
    const Case cases[] = {
        {path("missing.csv"), ImportKind::Csv, "does not exist"},
        {write("empty.txt", {}), ImportKind::FixedWidth, "empty"},
        {write("cut.xlsx", bytes.left(bytes.size() / 2)), ImportKind::Workbook, "workbook"},
        {write("text.xls", "A0001,desk\r\n"), ImportKind::Workbook, "no workbook"},
        {write("fake.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(600, 'x')), ImportKind::Workbook,
         ".xls"},
    };
    for (const Case& k : cases) {
        const SheetRead read = readImportFile(k.file, k.kind);
        EXPECT_FALSE(read.ok()) << k.file;
        EXPECT_TRUE(read.rows.empty());
        EXPECT_EQ(read.file, k.file);
        EXPECT_NE(read.failure.find(k.reason), std::string::npos) << k.file << ": " << read.failure;
    }
}

}  // namespace
}  // namespace orlex::office
