// A short, seeded mutation run over the readers of outside files: the seed CSV reader, the
// settings file, layouts, saved report documents, saved tables (container files), and the
// import readers (CSV and fixed-width text with the field-mapped conversion, .xls, .xlsx,
// the amortisation and classification files).
// Every mutant must come back as a value, success or failure, without crash or hang;
// under the sanitizer build it also shows memory and overflow faults. Bounded to a few
// seconds; scripts/fuzz-readers runs the same with more rounds.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>

#include <xlsxwriter.h>

#include "core/common/SettingsFile.h"
#include "data/seed/CsvRows.h"
#include "maintenance/AmortisationImport.h"
#include "maintenance/ImportRules.h"
#include "platform/office/ImportFileReader.h"
#include "platform/office/XlsReader.h"
#include "platform/office/XlsxReader.h"
#include "platform/office/tests/XlsBuilder.h"
#include "platform/text/TextDecode.h"
#include "reference/Classifications.h"
#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/DataSession.h"
#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/MemoryReportSource.h"

namespace orlex {
namespace {

// atoi returns 0 for text that is no number, so an unset variable, "abc", "0" and "-5" all give
// the default of 150.
int rounds() {
    const char* asked = std::getenv("ORLEX_FUZZ_ROUNDS");
    const int n = asked ? std::atoi(asked) : 0;
    return n > 0 ? n : 150;
}

// Byte flips, cuts, repeats and splices of tokens that readers treat specially.
class Mutator {
public:
    // The seed fixes the order of the draws, so a failing round comes back on the next run with
    // the same standard library.
    explicit Mutator(unsigned seed) : random_(seed) {}

    // Takes its own copy, so the caller's seed stays whole and mutants do not build on each other.
    // Within one mutant the one to four steps do add up: a cut may be followed by an inserted
    // token.
    std::string mutate(std::string s) {
        const int steps = 1 + pick(4);
        for (int i = 0; i < steps; ++i) {
            // An erase or a cut at position 0 can leave nothing. One character is put back so that
            // the position drawn next is inside the string and s[at] is valid.
            if (s.empty()) s = "0";
            const std::size_t at = std::size_t(pick(int(s.size())));
            switch (pick(6)) {
            case 0: s[at] = char(pick(256)); break;
            // erase stops at the end of the string, so a length of 16 drawn two bytes before the
            // end removes just those two.
            case 1: s.erase(at, std::size_t(1 + pick(16))); break;
            // substr makes a copy first, so inserting a string into itself is sound. The repeat is
            // up to 64 bytes long and stands directly before its original.
            case 2: s.insert(at, s.substr(at, std::size_t(1 + pick(64)))); break;
            case 3: s.insert(at, kTokens[pick(int(std::size(kTokens)))]); break;
            case 4: s.resize(at); break;
            // Keeps the first bytes up to the position, like a file whose writing broke off;
            // position 0 empties the string.
            default: {
                // The search runs from the drawn position to the end. If no digit follows, this
                // step changes nothing.
                const std::size_t digit = s.find_first_of("0123456789", at);
                // Draws from the first four tokens, which are the numbers. In "life 5.5" a hit on
                // the first 5 with "-1" gives "life -1.5", so the text around it stays readable
                // and the reader meets an extreme value instead of broken syntax.
                if (digit != std::string::npos) s.replace(digit, 1, kTokens[pick(4)]);
            }
            }
        }
        return s;
    }

private:
    // The order matters: the digit replacement takes entries 0 to 3, so numbers must stay in
    // front. New tokens can go at the end, without a zero byte inside, because they are inserted
    // as C strings.
    static constexpr const char* kTokens[] = {"99999999999", "2147483648", "-1", "1e308", "\"", "\\", ",", "<", ">",
                                              "&#0;", "\n", "A 9 9 ", "\xff\xfe", "\xe6\xb8\xac", "nan", "]", "}"};
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without a draw, which keeps the
    // distribution from getting an upper end below its lower one.
    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::mt19937 random_;
};

// Truncates, so a mutant shorter than the one before does not keep its tail, and writes in binary
// so that line ends and zero bytes arrive unchanged.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Binary again, so the seed holds the exact bytes on disk. A file that cannot be opened gives an
// empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Feeds rounds() / share mutants of seed to reader.
void fuzz(const std::string& seed, unsigned mutatorSeed, const std::function<void(const std::string&)>& reader,
          int share = 1) {
    // Each call has its own mutator, so adding, removing or moving one fuzz call leaves the
    // mutants of the others as they were.
    Mutator m(mutatorSeed);
    // The unchanged seed goes first, so a reader that fails on sound input shows it before a
    // mutation is involved.
    reader(seed);
    // With the default of 150 rounds a share of 3 gives 50 mutants. The max keeps at least one
    // when the division gives 0, as 2 / 3 does.
    for (int i = 0; i < std::max(1, rounds() / share); ++i) reader(m.mutate(seed));
}

// Holds a group, a summed variable, a mask, a line, a box and a call with arguments, so that
// mutants reach those parts of the reader and the pass. Its expressions use the columns kind and
// amount, which reportRows has to supply.
const char* const kLayout = R"xml(<layout name="fuzz" version="1">
  <page width="21000" height="29700" marginLeft="1000" marginTop="1000" marginRight="1000" marginBottom="1000"/>
  <font family="Noto Sans CJK TC" size="10"/>
  <variable name="total" expression="amount" calculation="sum" reset="report"/>
  <group name="g" expression="kind"><band kind="header" height="500"><field x="0" y="0" width="3000" height="500" expression="kind"/></band></group>
  <band kind="detail" height="500"><field x="0" y="0" width="3000" height="500" expression="str(amount, 10, 2)" mask="999,999.99"/>
    <line x="0" y="0" width="5000" height="0" pen="20"/><box x="100" y="100" width="100" height="100"/></band>
  <band kind="summary" height="500"><field x="0" y="0" width="3000" height="500" expression="total"/></band>
</layout>)xml";

// The two rows differ in kind, so the group changes between them, and the sum over the report is
// 12 + 3 = 15.
report::MemoryReportSource reportRows() {
    report::MemoryReportSource source({{"kind", report::ValueType::Text}, {"amount", report::ValueType::Number}});
    source.addRow({report::ReportValue::text("A"), report::ReportValue::number(text::Decimal(12))});
    source.addRow({report::ReportValue::text("B"), report::ReportValue::number(text::Decimal(3))});
    return source;
}

// Gives each test its own temporary folder, which is removed with its files when the fixture
// object is destroyed.
class InputFuzzTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::filesystem::path file(const char* name) const { return std::filesystem::path(dir_.path().toStdString()) / name; }
    QTemporaryDir dir_;
};

TEST_F(InputFuzzTest, SettingsAndCsvReadersReturnOnEveryMutant) {
    const std::filesystem::path settings = file("sysinit.ovl");
    // Text, number, date, logical and a two by two array whose four elements mix kinds; the text
    // has quotes and a line break, so the escaping is in the seed as well.
    core::SettingsFile::Variables variables = {
        {QStringLiteral("_xtitle"), core::SettingValue::text(QStringLiteral("測試 \"公司\"\n"))},
        {QStringLiteral("_xtop1"), core::SettingValue::number(text::Decimal::fromScaled(25, 2))},
        {QStringLiteral("_xday"), core::SettingValue::date(*text::Date::fromDtos("20240115"))},
        {QStringLiteral("_xflag"), core::SettingValue::logical(true)},
        {QStringLiteral("_xarr"), core::SettingValue::array(2, 2, {core::SettingValue::text(QStringLiteral("a")),
                                                                   core::SettingValue::number(text::Decimal(1)),
                                                                   core::SettingValue::logical(false),
                                                                   core::SettingValue::text(QStringLiteral("b"))})}};
    // The seed comes from the program's own writer, so it follows the format as it stands and
    // needs no change here when the format changes.
    ASSERT_TRUE(core::SettingsFile::write(QString::fromStdString(settings.string()), variables).ok());
    // The file is read into memory before the first round, so the reader may overwrite the same
    // path with each mutant.
    fuzz(readFile(settings), 1, [&](const std::string& bytes) {
        writeFile(settings, bytes);
        core::SettingsFile::Contents contents;
        // The result is left unchecked on purpose: success and failure both pass, and the test
        // fails by a crash, a hang or a sanitizer report.
        core::SettingsFile::read(QString::fromStdString(settings.string()), &contents);
    });

    const std::filesystem::path csv = file("astkind.csv");
    // The quoted cell has a comma and doubled quotes inside, so a mutation there can open or close
    // a quote and shift the cells after it.
    fuzz("kindno,kindname,life\n\"A1\",\"機器, \"\"甲\"\"\",5.5\nA2,車輛,10\n", 2, [&](const std::string& bytes) {
        writeFile(csv, bytes);
        data::CsvTable table;
        data::readCsv(csv, table);
    });
}

TEST_F(InputFuzzTest, LayoutAndSavedDocumentReadersReturnOnEveryMutant) {
    const report::MemoryReportSource source = reportRows();
    fuzz(kLayout, 3, [&](const std::string& bytes) {
        report::Layout layout;
        // A mutant that the reader refuses ends here. One that it accepts goes through the whole
        // pass, because a layout can be well formed and still hold odd sizes or expressions.
        if (!report::LayoutReader::readXml(QByteArray::fromStdString(bytes), layout).ok()) return;
        report::BuiltinExpressionEvaluator evaluator;
        report::ReportDocument document;
        report::LayoutPass(layout, source, evaluator).run(document);
    });

    report::Layout layout;
    // From here on the unchanged layout is used and must succeed, since its finished document is
    // the seed for both archive formats.
    ASSERT_TRUE(report::LayoutReader::readXml(kLayout, layout).ok());
    report::BuiltinExpressionEvaluator evaluator;
    report::ReportDocument document;
    ASSERT_TRUE(report::LayoutPass(layout, source, evaluator).run(document).ok());
    const QByteArray binary = report::DocumentArchive::toBinary(document);
    // Each round reads into a new document, so nothing left from a half-read mutant reaches the
    // next one.
    fuzz(binary.toStdString(), 4, [](const std::string& bytes) {
        report::ReportDocument read;
        report::DocumentArchive::fromBinary(QByteArray::fromStdString(bytes), read);
    });
    fuzz(report::DocumentArchive::toXml(document).toStdString(), 5, [](const std::string& bytes) {
        report::ReportDocument read;
        report::DocumentArchive::fromXml(QByteArray::fromStdString(bytes), read);
    });
}

TEST_F(InputFuzzTest, SavedTableReaderReturnsOnEveryMutant) {
    const std::filesystem::path folder = dir_.path().toStdString();
    db::ContainerDef def{"saved",
                         1,
                         {db::TableDef{"ASTKIND",
                                       {db::FieldDef::C("kindno", 10), db::FieldDef::N("life", 5, 1), db::FieldDef::D("buydate")},
                                       {db::TagDef{"kindn", {db::TagPart::F("kindno")}}}}},
                         {}};
    std::string error;
    ASSERT_TRUE(db::buildContainer(folder, def, {}, &error)) << error;
    const std::filesystem::path saved = db::containerPath(folder, "saved");
    {
        // The inner block ends the session before the file is read as a seed, so the bytes are
        // taken when no cursor or connection of this test is using it.
        db::DataSession session;
        db::Cursor* c = session.useFreeTable(saved);
        ASSERT_NE(c, nullptr);
        // Twenty rows with the keys K0 to K19; life and buydate stay as appendBlank leaves them.
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(c->appendBlank().ok());
            ASSERT_TRUE(c->replace("kindno", db::Value::character("K" + std::to_string(i))).ok());
        }
    }
    const std::string seed = readFile(saved);
    const std::filesystem::path mutant = file("mutant.db");
    fuzz(seed, 6, [&](const std::string& bytes) {
        writeFile(mutant, bytes);
        // Verification is run for its own sake. Its result does not decide whether the mutant is
        // opened next, so both paths meet each file.
        db::verifyContainerFile(mutant);
        // Created anew each round and destroyed at its end, so the file is released before the
        // next mutant overwrites it.
        db::DataSession session;
        if (db::Cursor* c = session.useFreeTable(mutant, "m")) {
            // Opening may succeed although a later page is damaged, so the rows are walked to the
            // end and a field is fetched from each. The loop relies on skip reaching eof even when
            // a row cannot be read.
            for (c->goTop(); !c->eof(); c->skip()) c->value("kindno");
        }
    }, 3);  // each mutant is a whole SQLite file: fewer of them
}

TEST_F(InputFuzzTest, ImportTextReadersReturnOnEveryMutant) {
    // One column for each of the types C, N, D, M and I, so that every mutant row passes through
    // the five conversions. The order here is the order of the cells in the seeds below.
    const std::vector<maintenance::ImportField> columns = {
        {"ASTNO", 'C', 20, 0, db::FieldDef::C("astno", 20)},     {"GETCOST", 'N', 14, 4, db::FieldDef::N("getcost", 14, 4)},
        {"GETDATE", 'D', 8, 0, db::FieldDef::D("getdate")},       {"ASTSPECI", 'M', 10, 0, db::FieldDef::M("astspeci")},
        {"TABCHK", 'I', 4, 0, db::FieldDef::I("tabchk")}};
    // Reads and converts in one go. The widths are handed over for both kinds, so one helper
    // serves the CSV and the fixed-width seeds.
    const auto convert = [&](const std::string& bytes, office::ImportKind kind) {
        const office::SheetRead read = office::readImportText(bytes, kind, maintenance::fixedWidths(columns));
        maintenance::convertRows(read.rows, columns, kind);
    };
    // The second row has a negative cost, a leap day without separators and an empty cell, against
    // slashes and a quoted comma in the first.
    fuzz("astno,getcost,getdate,speci,tabchk\r\nA0001,12.5,2024/01/15,\"a, \"\"b\"\"\",1\r\n書桌,-3,20240229,,0\r\n", 7,
         [&](const std::string& bytes) { convert(bytes, office::ImportKind::Csv); });
    // The five widths add up to 56 and both lines are shorter, so columns run past the end of a
    // line even before a mutation. The second line starts with Chinese text, where bytes and
    // characters differ in number.
    fuzz("A0001                 12.5000202401150\r\n書桌中文字                  -3202402290\r\n", 8,
         [&](const std::string& bytes) { convert(bytes, office::ImportKind::FixedWidth); });
    // The second row is odd already: spaces around the key, a letter in place of a number and
    // empty cells.
    fuzz("astno,total,done,left\r\nA0001,36,12,24\r\n A0002 ,x,,\r\n", 9, [](const std::string& bytes) {
        maintenance::ConversionNotes notes;
        maintenance::convertPlans(office::readImportText(bytes, office::ImportKind::Csv).rows, notes);
    });
    fuzz("no,sec,b,e,d,init,dep,acc,bal\r\nA0001,12,2024/01/01,2024/01/31,2024/01/31,3600,100,1200,2400\r\n", 10,
         [](const std::string& bytes) {
             maintenance::ConversionNotes notes;
             maintenance::convertSchedule(office::readImportText(bytes, office::ImportKind::Csv).rows, notes);
         });
    // The bytes are decoded before the reader gets them, so a mutant that is no longer valid UTF-8
    // also tries the Big5 path.
    fuzz("asfixno,asfixname,kindno,life,unit,rem\r\nA1,機器,K1,5,台,\"x\"\r\nA2,車,K2,10,輛,\r\n", 11,
         [](const std::string& bytes) { reference::readImportFile(text::decodeUtf8OrBig5(bytes).text); });
}

TEST_F(InputFuzzTest, WorkbookReadersReturnOnEveryMutant) {
    using namespace office::testing;
    // Shared strings continued across records, MULRK, formula results, a date style, a chart.
    const std::string sst = record(0x00FC, le32(3) + le32(3) + le16(5) + '\0' + "ABC") +
                            record(0x003C, std::string(1, '\1') + le16(0x66F8) + le16(0x684C) + narrow("x"));
    std::string globals = record(0x0022, le16(0)) + record(0x041E, le16(164) + narrow("yyyy/mm/dd"));
    // Sixteen styles, of which the last, number 15, points to the date format 164 declared above;
    // the cells that name style 15 are the dated ones.
    for (int i = 0; i < 16; ++i) globals += xf(i == 15 ? 164 : 0);
    // Eight zero bytes that follow the result in each formula cell.
    const std::string tail = le16(0) + le32(0) + le16(0);
    // The chart's begin and end records stand between cells, so its end must not be taken for the
    // sheet's. In the MULRK record 50 encodes the integer 12 and 603 encodes 150 / 100 = 1.5. A
    // formula result ending in FF FF announces a text in the record after it. The byte strings are
    // given a length because they contain zeros.
    const std::string sheet = cell(0x00FD, 0, 0, 15, le32(0)) + cell(0x00FD, 0, 1, 15, le32(1)) +
                              record(0x00BD, le16(0) + le16(2) + le16(15) + le32(50) + le16(14) + le32(603) + le16(3)) +
                              cell(0x0203, 0, 4, 15, f64(44941)) + bof(0x0020) + record(0x000A) +
                              cell(0x0006, 1, 0, 0, f64(2.5) + tail) +
                              cell(0x0006, 1, 1, 0, std::string("\0\0\0\0\0\0\xFF\xFF", 8) + tail) + record(0x0207, narrow("sum")) +
                              cell(0x0205, 1, 2, 0, std::string("\1\0", 2)) + cell(0x0204, 2, 0, 0, wide(u"書桌"));
    const std::string book = workbook(globals + sst, {sheet, cell(0x0203, 0, 0, 0, f64(1))});
    // The workbook stream mutated inside a sound container reaches the record reader; the
    // whole file mutated, the container reader.
    fuzz(book, 16, [](const std::string& stream) { office::XlsReader::parse(compoundFile(stream)); });
    fuzz(compoundFile(book), 12, [](const std::string& bytes) { office::XlsReader::parse(bytes); });
    // The 5000 added bytes take the stream past 4096, the size at which the compound file format
    // changes from small to ordinary sectors.
    fuzz(compoundFile(std::string(book).append(5000, '\0')), 13, [](const std::string& bytes) { office::XlsReader::parse(bytes); });
    fuzz(readFile(ORLEX_TEST_DATA_DIR "/../../platform/office/tests/files/rows.xls"), 14,
         [](const std::string& bytes) { office::XlsReader::parse(bytes); });

    const std::filesystem::path xlsx = file("book.xlsx");
    {
        // The library writes the file in workbook_close, which also frees the workbook with its
        // sheet and format, so none of the three pointers may be used afterwards.
        lxw_workbook* wb = workbook_new(xlsx.c_str());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        lxw_format* date = workbook_add_format(wb);
        format_set_num_format(date, "yyyy/mm/dd");
        worksheet_write_string(ws, 0, 0, "A0001", nullptr);
        worksheet_write_string(ws, 0, 1, "書桌", nullptr);
        worksheet_write_number(ws, 0, 2, 12.5, nullptr);
        // 44941 is the day number of 15 January 2023; only the cell's format makes it a date
        // instead of a plain number.
        worksheet_write_number(ws, 1, 0, 44941, date);
        worksheet_write_boolean(ws, 1, 1, 1, nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    const std::filesystem::path mutant = file("mutant.xlsx");
    // The mutations hit the zipped package, so they try the unpacking as well as the sheet reader.
    // The share of 2 makes it 75 mutants by default.
    fuzz(readFile(xlsx), 15, [&](const std::string& bytes) {
        writeFile(mutant, bytes);
        office::XlsxReader::read(mutant.string());
    }, 2);
}

}  // namespace
}  // namespace orlex
