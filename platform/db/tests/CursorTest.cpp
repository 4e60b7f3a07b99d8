// Tables and cursors: values, widths, tags, seek, locate, keys, pack, append-from.
#include <QAbstractItemModelTester>

#include <fstream>
#include <sstream>

#include "platform/db/tests/DbFixture.h"
#include "platform/text/Big5.h"

namespace orlex::db::testing {

using text::Date;
using text::Decimal;

// Row 1 stays blank, so each field is compared with its type's empty value. Row 2 takes edge
// values and is read back through a second session, so the checks rest on what was stored and not
// on what the writing cursor holds.
TEST_F(DbTest, NewRowHoldsEmptyValuesAndEveryTypeRoundTrips) {
    Cursor* c = open("astkind");
    ASSERT_TRUE(c->appendBlank().ok());
    for (const FieldDef& f : c->fields()) EXPECT_EQ(c->value(f.name), Value::emptyOf(f)) << f.name;
    EXPECT_EQ(c->value("buydate").dateValue(), Date());

    ASSERT_TRUE(c->appendBlank().ok());
    const Date d = *Date::make(2024, 2, 29);
    ASSERT_TRUE(c->replace("kindno", Value::character("K01  ")).ok());
    ASSERT_TRUE(c->replace("life", Value::numeric(*Decimal::parse("-99.9"))).ok());
    ASSERT_TRUE(c->replace("cost", Value::numeric(*Decimal::parse("999999999.9999"))).ok());
    ASSERT_TRUE(c->replace("buydate", Value::date(d)).ok());
    // Trailing blanks survive in a memo, while the character field above comes back trimmed: "K01
    // " reads as "K01".
    ASSERT_TRUE(c->replace("note", Value::memo("line 1\nline 2  ")).ok());
    ASSERT_TRUE(c->replace("active", Value::logical(true)).ok());
    ASSERT_TRUE(c->replace("pkno", Value::integer(-2147483647)).ok());

    DataSession other;
    ASSERT_TRUE(other.attachContainer(folder_, "as").ok());
    Cursor* o = open("astkind", &other);
    ASSERT_TRUE(o->goRecord(2));
    EXPECT_EQ(o->value("kindno").text(), "K01");
    EXPECT_EQ(o->value("life").number(), *Decimal::parse("-99.9"));
    EXPECT_EQ(o->value("cost").number(), *Decimal::parse("999999999.9999"));
    EXPECT_EQ(o->value("buydate").dateValue(), d);
    EXPECT_EQ(o->value("note").text(), "line 1\nline 2  ");
    EXPECT_TRUE(o->value("active").logicalValue());
    EXPECT_EQ(o->value("pkno").integerValue(), -2147483647);
    EXPECT_EQ(o->count(), 2);
}

// A character value that is too long is cut and accepted. A number out of range, an impossible
// date or an unknown field is refused, and the message names table and field.
TEST_F(DbTest, WritesFitTheFieldOrAreRefusedNamingIt) {
    Cursor* c = open("astkind");
    ASSERT_TRUE(c->appendBlank().ok());
    // Three Chinese characters at two bytes each plus four single-byte ones make 10 bytes, exactly
    // the field's width, so nothing is cut.
    ASSERT_TRUE(c->replace("kindno", Value::character("暫編碼 001")).ok());
    EXPECT_EQ(c->value("kindno").text(), "暫編碼 001");
    // 15 Chinese characters and one letter: 31 bytes cut to 30 at a character boundary
    const std::string name = "a" + std::string("固定資產管理系統固定資產管理系");
    ASSERT_EQ(text::big5Width(name), 31);
    ASSERT_TRUE(c->replace("kindname", Value::character(name)).ok());
    // Byte 30 would be the first half of the last character, so that character goes entirely and
    // 29 bytes remain: one letter and 14 characters.
    EXPECT_EQ(c->value("kindname").text(), "a固定資產管理系統固定資產管理");

    struct Case { const char* field; Value value; };
    // Each value just misses: 1000.0 needs six characters where life has five, cost gets a tenth
    // integer digit, 2023 has no 29 February, and 2147483648 is one above the largest 32-bit
    // integer.
    const Case refused[] = {
        {"life", Value::numeric(*Decimal::parse("1000.0"))},
        {"life", Value::numeric(*Decimal::parse("-999.95"))},
        {"cost", Value::numeric(*Decimal::parse("1000000000"))},
        {"buydate", Value::character("20230229")},
        {"pkno", Value::numeric(*Decimal::parse("2147483648"))},
        {"nosuch", Value::character("x")},
    };
    for (const Case& k : refused) {
        DbResult r = c->replace(k.field, k.value);
        EXPECT_EQ(r.code, DbCode::InvalidValue) << k.field;
        EXPECT_NE(r.message.find(std::string("ASTKIND.") + k.field), std::string::npos) << r.message;
    }
    // The fit is judged after rounding to one decimal: 999.94 becomes 999.9, which fills the five
    // characters exactly.
    EXPECT_TRUE(c->replace("life", Value::numeric(*Decimal::parse("999.94"))).ok());
    EXPECT_EQ(c->value("life").number(), *Decimal::parse("999.9"));
    // A refused write leaves the field as it was, here still the blank row's zero.
    EXPECT_EQ(c->value("cost").number(), Decimal());
}

// Expected order follows the byte values: blank, capitals, small letters, then the two-byte
// characters. The leading blank of " A" counts and puts it first.
TEST_F(DbTest, CharacterTagOrdersInBig5ByteOrder) {
    Cursor* c = open("astkind");
    for (const char* k : {"a", "B", "A", "中", "丁", " A"}) {
        ASSERT_TRUE(c->appendBlank().ok());
        ASSERT_TRUE(c->replace("kindno", Value::character(k)).ok());
    }
    ASSERT_TRUE(c->setOrder("kindn").ok());
    std::vector<std::string> got;
    for (c->goTop(); !c->eof(); c->skip()) got.push_back(c->value("kindno").text());
    EXPECT_EQ(got, (std::vector<std::string>{" A", "A", "B", "a", "丁", "中"}));
}

TEST_F(DbTest, SeekExactAndSoftOnSimpleAndCompositeKeys) {
    Cursor* c = open("astkind");
    struct Row { const char* no; const char* life; };
    for (Row r : {Row{"B", "12.5"}, Row{"A", "3.0"}, Row{"B", "2.0"}, Row{"D", "1.0"}}) {
        ASSERT_TRUE(c->appendBlank().ok());
        c->replace("kindno", Value::character(r.no));
        c->replace("life", Value::numeric(*Decimal::parse(r.life)));
    }
    ASSERT_TRUE(c->setOrder("kindn").ok());
    // Trailing blanks in the sought key make no difference.
    EXPECT_TRUE(c->seek(Value::character("B   ")));
    EXPECT_EQ(c->value("kindno").text(), "B");
    EXPECT_FALSE(c->seek(Value::character("C")));
    EXPECT_TRUE(c->eof());
    // A soft seek that misses still returns false, but it stands on the next higher key, D.
    // Callers must test eof() and not the result to know whether there is a row; past the last
    // key, as with E, there is none.
    EXPECT_FALSE(c->seek(Value::character("C"), SeekMode::Soft));
    EXPECT_EQ(c->value("kindno").text(), "D");
    EXPECT_FALSE(c->seek(Value::character("E"), SeekMode::Soft));
    EXPECT_TRUE(c->eof());

    // kindno padded to 10, then life as str(life,5,1)
    ASSERT_TRUE(c->setOrder("kindl").ok());
    // The number is right-aligned in the key, so "  2.0" sorts before " 12.5". Unpadded text would
    // put 12.5 first. The expected strings use display(), which drops a zero decimal: 3.0 shows as
    // 3.
    std::vector<std::string> got;
    for (c->goTop(); !c->eof(); c->skip()) got.push_back(c->value("kindno").text() + c->value("life").display());
    EXPECT_EQ(got, (std::vector<std::string>{"A3", "B2", "B12.5", "D1"}));
    EXPECT_TRUE(c->seek(Value::character(text::big5Pad("B", 10) + " 12.5")));
    EXPECT_EQ(c->value("life").number(), *Decimal::parse("12.5"));
    EXPECT_FALSE(c->seek(Value::character(text::big5Pad("B", 10) + "  3.0")));
    EXPECT_TRUE(c->eof());
    // The key for 3.0 falls between "  2.0" and " 12.5", so the soft seek lands on 12.5, still
    // within B.
    c->seek(Value::character(text::big5Pad("B", 10) + "  3.0"), SeekMode::Soft);
    EXPECT_EQ(c->value("life").number(), *Decimal::parse("12.5"));
}

// pkno repeats the record number, so a condition can tell the two A rows apart. In tag order the
// records run 2, 4, 3, 1.
TEST_F(DbTest, LocateSearchesFromTheTopInTheCurrentOrder) {
    Cursor* c = open("astkind");
    for (const char* k : {"C", "A", "B", "A"}) {
        c->appendBlank();
        c->replace("kindno", Value::character(k));
        c->replace("pkno", Value::integer(static_cast<int>(c->recno())));
    }
    c->setOrder("kindn");
    // Starting from the last row shows that locate goes back to the top by itself; continueLocate
    // then goes on from the match.
    c->goBottom();
    EXPECT_TRUE(c->locate([](const Cursor& x) { return x.value("kindno").text() == "A"; }));
    EXPECT_EQ(c->recno(), 2);
    EXPECT_TRUE(c->continueLocate());
    EXPECT_EQ(c->recno(), 4);
    EXPECT_FALSE(c->continueLocate());
    EXPECT_TRUE(c->eof());
    Params p;
    p.set("k", Value::character("B"));
    // B and C both satisfy the first half, but C is record 1 and fails pkno > 2, which leaves
    // record 3.
    EXPECT_TRUE(c->locate("kindno >= :k AND pkno > 2", p));
    EXPECT_EQ(c->recno(), 3);
    EXPECT_FALSE(c->locate("kindno = 'Z'"));
    EXPECT_TRUE(c->eof());
}

TEST_F(DbTest, PrimaryKeyHoldsOverLiveRowsOnly) {
    Cursor* c = open("as_brout");
    ASSERT_TRUE(c->appendBlank().ok());
    ASSERT_TRUE(c->replace("broutno", Value::character("L00001")).ok());
    ASSERT_TRUE(c->appendBlank().ok());
    // The clash is reported by the replace itself, and the row stays usable: the next line gives
    // it another key.
    EXPECT_EQ(c->replace("broutno", Value::character("L00001")).code, DbCode::KeyClash);
    ASSERT_TRUE(c->replace("broutno", Value::character("L00002")).ok());

    ASSERT_TRUE(c->goRecord(1));
    ASSERT_TRUE(c->deleteRecord().ok());
    EXPECT_TRUE(c->isDeleted());
    EXPECT_EQ(c->count(), 1);
    EXPECT_EQ(c->countWithDeleted(), 2);
    c->goBottom();
    ASSERT_TRUE(c->replace("broutno", Value::character("L00001")).ok());  // the deleted row does not block it

    ASSERT_TRUE(c->goRecord(1));
    EXPECT_TRUE(c->isDeleted());
    // Record 2 has taken L00001 meanwhile, so bringing record 1 back would make two live rows with
    // one key.
    EXPECT_EQ(c->recall().code, DbCode::KeyClash);

    ASSERT_TRUE(session_.openExclusive("as").ok());
    ASSERT_TRUE(c->pack().ok());
    EXPECT_EQ(c->countWithDeleted(), 1);
    // The remaining row is not renumbered to 1 by the pack.
    EXPECT_FALSE(c->goRecord(1));
}

// The loop depends on a delete not moving the pointer. If deleting A moved on to B, the loop's own
// skip would go to C and B would stay live.
TEST_F(DbTest, DeletedRowsStayHiddenFromQueriesAndSkipsPassThem) {
    Cursor* c = open("astkind");
    for (const char* k : {"A", "B", "C", "D"}) {
        c->appendBlank();
        c->replace("kindno", Value::character(k));
    }
    // delete while scanning: the pointer stays on each deleted row until it moves
    for (c->goTop(); !c->eof(); c->skip())
        if (c->value("kindno").text() < "C") c->deleteRecord();
    EXPECT_EQ(c->count(), 2);
    DbResult r;
    Cursor* q = session_.query("SELECT kindno, count(*) OVER () AS n FROM \"as\".astkind ORDER BY kindno", {}, "q", &r);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(q->count(), 2);
    EXPECT_EQ(q->value("kindno").text(), "C");
    // The result column keeps the width of the table field it was selected from.
    EXPECT_EQ(q->field("kindno")->width, 10);
    // Both rows below C are deleted, so max has nothing to work on; no value and a null value are
    // both accepted.
    auto n = session_.queryValue("SELECT max(kindno) FROM astkind WHERE kindno < 'C'");
    EXPECT_FALSE(n && !n->isNull());
    // a query cursor can be read by its alias
    auto m = session_.queryValue("SELECT min(kindno) FROM q");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text(), "C");
}

TEST_F(DbTest, TableCursorSeesOtherConnectionsCommits) {
    Cursor* c = open("astkind");
    DataSession other;
    ASSERT_TRUE(other.attachContainer(folder_, "as").ok());
    Cursor* o = open("astkind", &other);
    o->appendBlank();
    o->replace("kindno", Value::character("X"));
    // The cursor was opened while the table was empty. Going to the top comes before the count, so
    // that the other session's row is picked up.
    c->goTop();
    EXPECT_EQ(c->count(), 1);
    EXPECT_EQ(c->value("kindno").text(), "X");
}

TEST_F(DbTest, AppendFromMatchesFieldsByNameAndConverts) {
    // Types differ from the target on purpose: text into number and date, number into logical and
    // integer. KINDNO matches kindno despite its case, and dropped has no counterpart in the
    // target.
    TableDef src{"OLDKIND",
                 {FieldDef::C("KINDNO", 12), FieldDef::C("kindname", 40), FieldDef::C("life", 8), FieldDef::N("cost", 20, 6),
                  FieldDef::C("buydate", 8), FieldDef::C("dropped", 5), FieldDef::N("active", 1), FieldDef::N("pkno", 14, 2)},
                 {}};
    DbResult r;
    Cursor* from = session_.createFreeTable(folder_ / "oldkind", src, "old", &r);
    ASSERT_TRUE(r.ok()) << r.message;
    struct Row { const char* no; const char* name; const char* life; const char* cost; const char* date; const char* pk; };
    for (Row row : {Row{"K1", "短", "12.5", "1.23456", "20240115", "7.5"},
                    Row{"K2超過十個字元", "n", "x", "12345678901.5", "2024013x", "9999999999"}}) {
        from->appendBlank();
        from->replace("kindno", Value::character(row.no));
        from->replace("kindname", Value::character(row.name));
        from->replace("life", Value::character(row.life));
        from->replace("cost", Value::numeric(*Decimal::parse(row.cost)));
        from->replace("buydate", Value::character(row.date));
        from->replace("active", Value::numeric(1));
        from->replace("pkno", Value::numeric(*Decimal::parse(row.pk)));
    }
    Cursor* to = open("astkind");
    // Values that do not convert do not stop the append: both rows arrive, and the report still
    // counts as ok with its issues listed.
    AppendReport report = to->appendFrom(*from);
    ASSERT_TRUE(report.ok()) << report.error;
    EXPECT_EQ(report.appended, 2);
    to->goTop();
    EXPECT_EQ(to->value("kindno").text(), "K1");
    EXPECT_EQ(to->value("life").number(), *Decimal::parse("12.5"));
    // Extra decimals are rounded, 1.23456 to 1.2346 and, below, 7.5 to 8, without an issue being
    // reported.
    EXPECT_EQ(to->value("cost").number(), *Decimal::parse("1.2346"));
    EXPECT_EQ(to->value("buydate").dateValue(), *Date::make(2024, 1, 15));
    EXPECT_TRUE(to->value("active").logicalValue());
    EXPECT_EQ(to->value("pkno").integerValue(), 8);
    EXPECT_EQ(to->value("note").text(), "");
    to->skip();
    // The 14-byte text was already cut to 12 by the source field; the append cuts it again to 10,
    // which is two letters and four characters.
    EXPECT_EQ(to->value("kindno").text(), "K2超過十個");
    EXPECT_EQ(to->value("life").number(), Decimal());
    EXPECT_EQ(to->value("buydate").dateValue(), Date());
    std::vector<std::pair<std::string, AppendIssue::Kind>> issues;
    for (const AppendIssue& i : report.issues) issues.push_back({i.field, i.kind});
    // All four issues come from the second row. The "x" in life became zero but is not among them,
    // unlike the bad date, which became empty and is listed.
    EXPECT_EQ(issues, (std::vector<std::pair<std::string, AppendIssue::Kind>>{
                          {"kindno", AppendIssue::Kind::Cut},
                          {"cost", AppendIssue::Kind::Overflow},
                          {"buydate", AppendIssue::Kind::InvalidDate},
                          {"pkno", AppendIssue::Kind::Overflow}}));
}

TEST_F(DbTest, CopyToCsvWritesNamesAndQuotedTrimmedTextWithoutMemo) {
    Cursor* c = open("astkind");
    c->appendBlank();
    c->replace("kindno", Value::character("A\"1"));
    c->replace("life", Value::numeric(*Decimal::parse("2.5")));
    c->replace("note", Value::memo("x"));
    const auto file = folder_ / "out.csv";
    ASSERT_TRUE(c->copyToCsv(file).ok());
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    // An inner quote is doubled and empty text is written as a pair of quotes, while an empty date
    // leaves nothing between its commas. Numbers keep the field's decimals, so a zero cost is
    // 0.0000. Lines end in CR LF, and note is left out although it holds text.
    EXPECT_EQ(all.str(), "kindno,kindname,life,cost,buydate,active,pkno\r\n\"A\"\"1\",\"\",2.5,0.0000,,F,0\r\n");
}

TEST_F(DbTest, CursorIsAWellBehavedModel) {
    Cursor* c = open("astkind");
    // Attached while the table is still empty, so the appends, the reorder, the delete and the
    // edit below all run under the tester, which aborts the program on the first inconsistency.
    QAbstractItemModelTester tester(c, QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (const char* k : {"B", "A", "C"}) {
        c->appendBlank();
        c->replace("kindno", Value::character(k));
    }
    c->setOrder("kindn");
    c->goTop();
    c->deleteRecord();
    // The deleted row A leaves the model at once, even though the pointer has not yet moved off
    // it.
    EXPECT_EQ(c->rowCount(), 2);
    c->skip();
    EXPECT_EQ(c->data(c->index(0, 0)).toString(), QStringLiteral("B"));
    // The current row was B, at model row 0. Editing row 1 makes that row current, which is why
    // value() then reads Z.
    EXPECT_TRUE(c->setData(c->index(1, 0), QStringLiteral("Z")));
    EXPECT_EQ(c->value("kindno").text(), "Z");
}

}  // namespace orlex::db::testing
