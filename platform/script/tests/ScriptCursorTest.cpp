// The cursor API over a fixture table, and the standard export template writing the
// selected cursor into the spreadsheet sink.
#include "platform/script/tests/ScriptFixture.h"

#include "platform/db/DataSession.h"

namespace orlex::script::testing {
namespace {

// Builds a three-record table in the working folder, opens it as "tmp" and hands its session to
// the script host, so that scripts and test code work on the same records. The tests run
// JavaScript against the `cursor` object and then read the outcome from the session, the script
// variables or the recording sheet. SetUp selects "tmp" last, which lets a script use `cursor`
// without selecting first. The records differ on purpose: A002 has an empty date and is inactive.
class ScriptCursorTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        db::TableDef def{"ASSET",
                         {db::FieldDef::C("astno", 10), db::FieldDef::C("astname", 20), db::FieldDef::N("cost", 12, 2),
                          db::FieldDef::D("buydate"), db::FieldDef::L("active"), db::FieldDef::M("remark")},
                         {}};
        db::DbResult r;
        db::Cursor* cursor = session_.createFreeTable(path(QStringLiteral("asset")).toStdString(), def, "tmp", &r);
        ASSERT_TRUE(r.ok()) << r.message;
        struct Row { const char* no; const char* name; const char* cost; text::Date date; bool active; };
        // text::Date() is the empty date; scripts see it as null, and the export leaves its cell
        // blank.
        for (const Row& row : {Row{"A001", "電腦", "1200.50", *text::Date::make(2024, 1, 15), true},
                               Row{"A002", "桌子", "300", text::Date(), false},
                               Row{"A003", "椅子", "99.99", *text::Date::make(2023, 12, 31), true}}) {
            ASSERT_TRUE(cursor->appendBlank().ok());
            cursor->replace("astno", db::Value::character(row.no));
            cursor->replace("astname", db::Value::character(row.name));
            cursor->replace("cost", db::Value::numeric(*text::Decimal::parse(row.cost)));
            cursor->replace("buydate", db::Value::date(row.date));
            cursor->replace("active", db::Value::logical(row.active));
        }
        ASSERT_TRUE(session_.select("tmp"));
        // The host gets a plain pointer to the session, so this has to follow the fixture's
        // SetUp(), which creates the host.
        host_->setSession(&session_);
    }
    db::DataSession session_;
};

TEST_F(ScriptCursorTest, WalksTheSelectedCursorAndReplacesValues) {
    // Both variables exist before the run so that the script's `ntotal` and `cseen` assign them
    // and the values can be read back afterwards.
    variables_.set(QStringLiteral("nTotal"), 0);
    variables_.set(QStringLiteral("cSeen"), QString());
    // The strict comparison with 'A002' holds because a character value comes back without the
    // padding of its ten-wide field.
    const ScriptResult result = run(
        "if (!cursor.select('TMP')) throw new Error('not open');\n"
        "cursor.goTop();\n"
        "while (!cursor.eof()) {\n"
        "    ntotal = ntotal + cursor.value('COST');\n"
        "    cseen = cseen + alltrim(cursor.value('astno')) + (cursor.value('buydate') === null ? '-' : '+');\n"
        "    if (cursor.value('astno') === 'A002') cursor.replace('cost', 310.456);\n"
        "    cursor.skip();\n"
        "}\n"
        "cseen = cseen + '|' + cursor.count() + '|' + cursor.bof() + '|' + cursor.fieldName(3);\n"
        "cursor.go(1); cursor.replace('buydate', ctod('2024/02/29'));\n");
    ASSERT_TRUE(result.ok()) << result.describe().toStdString();
    // 1200.50 + 300 + 99.99 = 1600.49: A002 is added with its old cost, since the script replaces
    // it after reading it.
    EXPECT_DOUBLE_EQ(variables_.value(QStringLiteral("ntotal")).toDouble(), 1600.49);
    // The '-' after A002 is its null date. Running off the end does not make bof() true, and
    // fieldName() counts from 1, so 3 is cost.
    EXPECT_EQ(variables_.value(QStringLiteral("cseen")).toString(), QStringLiteral("A001+A002-A003+|3|false|cost"));

    db::Cursor* tmp = session_.cursor("tmp");
    ASSERT_TRUE(tmp->goRecord(2));
    // The field keeps two decimals, so 310.456 is stored as 310.46.
    EXPECT_EQ(tmp->value("cost").number(), *text::Decimal::parse("310.46"));
    ASSERT_TRUE(tmp->goRecord(1));
    EXPECT_EQ(tmp->value("buydate").dateValue(), *text::Date::make(2024, 2, 29));
}

TEST_F(ScriptCursorTest, RefusedValuesAndUnknownFieldsFailAtTheirLine) {
    struct Case { const char* source; int line; const char* message; };
    const Case cases[] = {
        {"cursor.goTop();\ncursor.replace('cost', 'abc');\n", 2, "cost needs a number"},
        {"cursor.goTop();\n\ncursor.replace('cost', 123456789012);\n", 3, "cost"},
        {"cursor.goTop();\ncursor.value('nosuch');\n", 2, "nosuch"},
        {"cursor.select('other');\ncursor.select('nothere') || cursor.fieldName(99);\n", 2, "99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const ScriptResult result = run(c.source);
        EXPECT_EQ(result.code, ScriptCode::RuntimeError);
        EXPECT_EQ(result.line, c.line);
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.message))) << result.message.toStdString();
    }
    // Both refused replaces were aimed at the first record after goTop(); its cost must be
    // unchanged.
    db::Cursor* tmp = session_.cursor("tmp");
    ASSERT_TRUE(tmp->goRecord(1));
    EXPECT_EQ(tmp->value("cost").number(), *text::Decimal::parse("1200.50"));
}

TEST_F(ScriptCursorTest, StandardExportTemplateWritesTheSelectedCursor) {
    const QString templatePath = QStringLiteral(ORLEX_TEST_DATA_DIR "/../../dist/prg/stdrptexport.js");
    ASSERT_TRUE(QFile::exists(templatePath));
    // Today is pinned to 1 March 2024, since the template prints the date in its second row.
    host_->setRuntimeSettings({{}, text::DateFormat::YearMonthDay, [] { return QDate(2024, 3, 1); }});
    const ScriptResult result = host_->runFile(templatePath, context_);
    ASSERT_TRUE(result.ok()) << result.describe().toStdString();

    // Layout of the sheet: the alias in row 1, the print date in row 2, captions in row 3 and the
    // three records in rows 4 to 6.
    EXPECT_EQ(sheet_.cell(1, 1), QVariant(QStringLiteral("tmp")));
    EXPECT_EQ(sheet_.cell(2, 1), QVariant(QStringLiteral("列印日期:2024/03/01")));
    const QStringList captions = {QStringLiteral("astno"), QStringLiteral("astname"), QStringLiteral("cost"),
                                  QStringLiteral("buydate"), QStringLiteral("active")};
    for (int c = 0; c < captions.size(); ++c) {
        EXPECT_EQ(sheet_.cell(3, c + 1), QVariant(captions[c]));
        EXPECT_TRUE(sheet_.format(3, c + 1).bold.value_or(false));
        EXPECT_EQ(sheet_.format(3, c + 1).borders, SpreadsheetCellFormat::All);
    }
    EXPECT_FALSE(sheet_.cell(3, 6).isValid()) << "memo fields are left out";
    EXPECT_EQ(sheet_.cell(4, 1), QVariant(QStringLiteral("A001")));
    EXPECT_EQ(sheet_.cell(4, 2), QVariant(QStringLiteral("電腦")));
    EXPECT_EQ(sheet_.cell(4, 3).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(sheet_.cell(4, 3).toDouble(), 1200.5);
    EXPECT_EQ(sheet_.cell(4, 4), QVariant(QDate(2024, 1, 15)));
    EXPECT_EQ(sheet_.cell(4, 5), QVariant(QStringLiteral("Y")));
    EXPECT_FALSE(sheet_.cell(5, 4).isValid()) << "the empty date leaves the cell empty";
    EXPECT_EQ(sheet_.cell(5, 5), QVariant(QStringLiteral("N")));
    EXPECT_DOUBLE_EQ(sheet_.cell(6, 3).toDouble(), 99.99);
    // Row 7 is the first one after the last record.
    EXPECT_FALSE(sheet_.cell(7, 1).isValid());
    // Number format "@" keeps a spreadsheet program from reading a code such as 0012 as a number.
    EXPECT_TRUE(sheet_.format(4, 1).textFormat);
    EXPECT_EQ(sheet_.columnWidth(2), 22.0);
    EXPECT_EQ(sheet_.finishCount(), 1);
    EXPECT_TRUE(sheet_.shown());
}

}  // namespace
}  // namespace orlex::script::testing
