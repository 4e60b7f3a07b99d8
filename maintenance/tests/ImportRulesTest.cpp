// The field-mapped import's rules: kind checks, the column list, the conversions and the
// applier over the real asset table (skip and replace, repeated keys, deleted rows,
// letter case, empty keys, a failing write).
#include <gtest/gtest.h>

#include "framework/testing/ContainerFormFixture.h"
#include "maintenance/ImportRules.h"
#include "platform/db/Cursor.h"
#include "platform/office/CsvReader.h"

namespace orlex::maintenance {
namespace {

using office::ImportKind;
using Names = std::vector<std::string>;

// Runs the import rules without any window, in the order the import uses them: the field names of
// the map become columns, text records become typed rows, and applyImport writes those to the real
// asset table. The helpers wrap this chain so that a test states only a map, some CSV lines and a
// mode, then compares the counts and the live rows.
class ImportRulesTest : public framework::testing::ContainerFormFixture {
protected:
    std::vector<ImportField> structure() { return structureList(*session.tableDef("asset")); }
    std::vector<ImportField> columns(const Names& map) {
        ColumnList list = buildColumnList(map, structure());
        EXPECT_FALSE(list.duplicate);
        return list.columns;
    }
    // Converts CSV records (after a title line) for the map and applies them.
    ImportCounts importCsv(const Names& map, const std::string& csv, ExistingKey mode, db::DbResult* result = nullptr) {
        const auto cols = columns(map);
        const ConvertedFile file = convertRows(office::CsvReader::parse("title\r\n" + csv, true), cols, ImportKind::Csv);
        ImportCounts counts;
        const db::DbResult r = applyImport(session, "asset", cols, file.rows, mode, &counts);
        // A caller that expects a failure passes result and checks it itself; without it, a failed
        // write fails the test here.
        if (result) *result = r;
        else EXPECT_TRUE(r.ok()) << r.message;
        return counts;
    }
    // "astno|astname|kindno|getcost" of the live rows in record order.
    Names assets() {
        Names out;
        // Record order shows that a replaced row keeps its place while a new one goes to the end;
        // ordering by key would hide that.
        db::Cursor* rows = session.query("SELECT astno, astname, kindno, getcost FROM asset ORDER BY rowid", {}, "rows");
        for (rows->goTop(); !rows->eof(); rows->skip())
            out.push_back(rows->value("astno").text() + "|" + rows->value("astname").text() + "|" +
                          rows->value("kindno").text() + "|" + rows->value("getcost").number().toString());
        session.close("rows");
        return out;
    }
};

TEST(ImportKindTest, ThePathHoldsTheKindsExtension) {
    struct Case {
        const char* path;
        bool txt, csv, xls;
    };
    // The extension is looked for in any letter case and not just at the end: "a.TXT.OLD" passes
    // as text because it holds ".TXT", and ".XLSX" passes because it holds ".XLS". "a.TEXT" holds
    // neither, and a bare folder matches no kind.
    const Case cases[] = {
        {"C:\\TEMP\\a.XLSX", false, false, true}, {"/tmp/a.TXT.OLD", true, false, false}, {"/tmp/a.TEXT", false, false, false},
        {"/tmp/a.csv", false, true, false},       {"C:\\TEMP\\", false, false, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(importKindMatches(k.path, ImportKind::FixedWidth), k.txt) << k.path;
        EXPECT_EQ(importKindMatches(k.path, ImportKind::Csv), k.csv) << k.path;
        EXPECT_EQ(importKindMatches(k.path, ImportKind::Workbook), k.xls) << k.path;
    }
}

TEST_F(ImportRulesTest, ColumnListAndConversions) {
    const auto all = structure();
    ASSERT_NE(findImportField(all, "kindno"), nullptr);
    // Blanks around the name and its letter case do not matter: both spellings give the very same
    // entry of the list.
    EXPECT_EQ(findImportField(all, " KINDNO "), findImportField(all, "kindno"));
    EXPECT_EQ(findImportField(all, "nosuch"), nullptr);
    EXPECT_EQ(findImportField(all, "getcost")->type, 'N');

    EXPECT_EQ(columns({"astno"}).size(), 1u) << "map row 1 alone";
    // A blank map row takes up no file column. File columns 1, 2 and 3 feed astno, astname and
    // kindno, although kindno stands in map row 4.
    const auto gap = columns({"astno", "astname", "", "kindno"});
    ASSERT_EQ(gap.size(), 3u);
    EXPECT_EQ(gap[2].field.name, "kindno") << "the third column feeds row 4's field";
    // The second occurrence is reported as it was typed, "ASTNO", and no columns are returned, so
    // a caller has to look at duplicate before using the list.
    const ColumnList twice = buildColumnList({"astno", "astname", "", "", "ASTNO"}, all);
    EXPECT_EQ(twice.duplicate, std::optional<std::string>("ASTNO"));
    EXPECT_TRUE(twice.columns.empty());
    // Character and number fields take their declared width and a date takes 8; the memo astspeci
    // gives 0, as it has no width of its own.
    EXPECT_EQ(fixedWidths(columns({"astno", "astname", "kindno", "getdate", "getcost", "astspeci"})),
              (std::vector<int>{20, 150, 10, 8, 14, 0}));

    const auto cols = columns({"astno", "makeno", "getcost", "getdate", "tabchk", "astspeci"});
    const std::string sixty(60, 'x');
    // A1 fills all six columns, while A2 and A3 stop after five, which leaves the memo without a
    // cell.
    const auto rows = office::CsvReader::parse("t\n"
                                               "A1," + sixty + ",12,2023/01/15,3,long text\n"
                                               "A2,,-12.34567,,1.5\n"
                                               "A3,,123456789012,20230115,x\n",
                                               true);
    const ConvertedFile file = convertRows(rows, cols, ImportKind::Csv);
    ASSERT_EQ(file.rows.size(), 3u);
    const SourceRow& a1 = file.rows[0];
    EXPECT_EQ(a1.values[1].text(), std::string(20, 'x')) << "cut to makeno C(20)";
    EXPECT_EQ(a1.cut, Names{"makeno"});
    EXPECT_EQ(a1.values[2].number().toString(), "12");
    EXPECT_EQ(a1.values[3].dateValue(), *text::Date::make(2023, 1, 15));
    EXPECT_EQ(a1.values[4].integerValue(), 3);
    EXPECT_EQ(a1.values[5].text(), "long text");
    EXPECT_TRUE(a1.missing.empty());
    const SourceRow& a2 = file.rows[1];
    // Rounded to the field's four decimals, not chopped: -12.34567 becomes -12.3457, where
    // chopping would give -12.3456.
    EXPECT_EQ(a2.values[2].number().toString(), "-12.3457");
    EXPECT_TRUE(a2.values[3].dateValue().isEmpty()) << "blank is the empty date";
    EXPECT_EQ(a2.values[4].integerValue(), 0);
    // missing names the fields whose text could not be converted. The blank date of the same row
    // is not among them, because blank is a valid empty value.
    EXPECT_EQ(a2.missing, (Names{"tabchk"})) << "1.5 is no whole number";
    EXPECT_EQ(a2.values[5].text(), "") << "a missing memo is empty";
    const SourceRow& a3 = file.rows[2];
    EXPECT_EQ(a3.values[3].dateValue(), *text::Date::make(2023, 1, 15));
    EXPECT_EQ(a3.missing, (Names{"tabchk"}));
    EXPECT_EQ(file.overflows, (Names{"line 4 field getcost"})) << "12 digits do not fit N(14,4)";

    // "2023/01/15" is a date in CSV, not in a fixed-width file
    const auto dates = columns({"astno", "getdate"});
    office::SheetRow slashed{1, {office::Cell{office::CellKind::Text, "A"}, office::Cell{office::CellKind::Text, "2023/01/15"}}, false};
    EXPECT_EQ(convertRows({slashed}, dates, ImportKind::Csv).rows[0].values[1].dateValue(), *text::Date::make(2023, 1, 15));
    // The same cell under the other kind ends up in missing, so the kind passed to convertRows
    // decides which date forms are accepted.
    EXPECT_EQ(convertRows({slashed}, dates, ImportKind::FixedWidth).rows[0].missing, (Names{"getdate"}));
    // "12,34x" in a number column: 0, listed
    office::SheetRow bad{2, {office::Cell{office::CellKind::Text, "A"}, office::Cell{office::CellKind::Text, "12,34x"}}, false};
    const ConvertedFile badFile = convertRows({bad}, columns({"astno", "getcost"}), ImportKind::Csv);
    EXPECT_TRUE(badFile.rows[0].values[1].number().isZero());
    EXPECT_EQ(badFile.missingValues, 1);
}

// getcost is N(14,4): written with its four decimals, a number fits while it takes at
// most fourteen characters, its sign and point included.
TEST_F(ImportRulesTest, ANumberFillingItsFieldsWidthFitsAndOneDigitMoreDoesNot) {
    struct Case {
        const char* value;
        bool fits;
    };
    // With ".0000" added, 123456789 takes 9 + 5 = 14 characters and fits, while 1234567890 takes
    // 15. The minus sign costs one digit, so -12345678 is the longest negative shown to fit.
    // 123456789.00004 fits because it is rounded to four decimals before it is measured.
    for (const Case& k : {Case{"123456789", true}, Case{"1234567890", false}, Case{"-12345678", true},
                          Case{"-123456789", false}, Case{"123456789.00004", true}}) {
        SCOPED_TRACE(k.value);
        const std::vector<office::SheetRow> rows = {
            {2, {office::Cell{office::CellKind::Text, "A1"}, office::Cell{office::CellKind::Text, k.value}}, false}};
        const ConvertedFile file = convertRows(rows, columns({"astno", "getcost"}), ImportKind::Csv);
        EXPECT_EQ(file.overflows.empty(), k.fits);
    }
}

TEST_F(ImportRulesTest, SkipAndReplaceOverTheAssetTable) {
    insert("asset", {{"astno", c("S1")}, {"astname", c("stored")}, {"kindno", c("K0")}, {"getcost", db::Value::numeric(5)}});
    insert("asset", {{"astno", c("GONE")}, {"astname", c("deleted")}});
    {
        db::Cursor* all = session.use("asset", "drop");
        // GONE was inserted second, so it is record 2. Deleting it leaves its key free for the
        // import below.
        ASSERT_TRUE(all->goRecord(2));
        ASSERT_TRUE(all->deleteRecord().ok());
        session.close("drop");
    }
    const Names map = {"astno", "astname", "getcost"};
    // In skip mode N1, GONE, s1 and the empty key are appended, which makes 4. S1 is already
    // stored, and the second N1 meets the row the first one added, which makes 2 skipped. GONE
    // matches only a deleted row, and s1 differs from S1 by case.
    const std::string csv = "N1,first,1\nS1,,\nN1,second,2\nGONE,again,3\ns1,lower,4\n,empty key,5\n";

    ImportCounts skip = importCsv(map, csv, ExistingKey::Skip);
    EXPECT_EQ(skip.read, 6);
    EXPECT_EQ(skip.appended, 4);
    EXPECT_EQ(skip.skipped, 2);
    EXPECT_EQ(assets(), (Names{"S1|stored|K0|5", "N1|first||1", "GONE|again||3", "s1|lower||4", "|empty key||5"}));

    // S1 and both N1 lines count as replaced, 3 in all, and N9 is appended. The blank cost of S1
    // is written as 0 because getcost is in the map, while its kindno K0 stays because it is not.
    ImportCounts replace = importCsv(map, "S1,,\nN1,third,7\nN1,fourth,8\nN9,new,9\n", ExistingKey::Replace);
    EXPECT_EQ(replace.appended, 1);
    EXPECT_EQ(replace.replaced, 3);
    EXPECT_EQ(assets(), (Names{"S1||K0|0", "N1|fourth||8", "GONE|again||3", "s1|lower||4", "|empty key||5", "N9|new||9"}))
        << "unmapped kindno kept, mapped blanks emptied; the last of a key wins";

    // a repeated new key in replace mode: the second overwrites the new row
    importCsv(map, "R1,one,1\nR1,two,2\n", ExistingKey::Replace);
    EXPECT_EQ(assets().back(), "R1|two||2");

    // a failing write changes nothing
    const Names before = assets();
    session.setFaultInjection({2, false});
    db::DbResult r;
    importCsv(map, "X1,a,1\nX2,b,2\nS1,c,3\n", ExistingKey::Replace, &r);
    // The fault is lifted before the table is read again. The comparison then shows that neither
    // the new keys X1 and X2 nor the change to S1 was left behind.
    session.setFaultInjection({});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(assets(), before);
}

}  // namespace
}  // namespace orlex::maintenance
