// Files that the program reads but does not write itself are input: a settings line with
// huge dimensions, a container catalog with impossible widths and counts, a layout with
// huge coordinates, sizes or str() widths. Each small file under files/ is refused or
// cut to the limits with a message that names where it went wrong; nothing hangs or
// allocates without bound.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <fstream>
#include <sstream>

#include "core/common/AppState.h"
#include "core/common/SettingsFile.h"
#include "core/common/SettingsStore.h"
#include "data/reindex/SavedTableSource.h"
#include "platform/db/Container.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/DataSession.h"
#include "platform/report/engine/BuiltinExpressionEvaluator.h"
#include "platform/report/engine/LayoutPass.h"
#include "platform/report/engine/LayoutReader.h"
#include "platform/report/engine/MemoryReportSource.h"
#include "platform/report/engine/ValueFormatter.h"
#include "platform/text/StringFunctions.h"

namespace orlex {
namespace {

// The name is appended to a path joined at compile time, so ORLEX_TEST_DATA_DIR has to be a string
// literal for the adjacent literals to merge.
QString fixture(const char* name) { return QStringLiteral(ORLEX_TEST_DATA_DIR "/files/") + QString::fromUtf8(name); }

// A file that cannot be opened gives an empty string and no failure here. For a missing SQL file
// the container would then stay unchanged, and the test would fail later, at the expected
// InvalidValue.
std::string readText(const QString& path) {
    std::ifstream in(path.toStdString());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(HostileSettings, AnArrayLineWithHugeDimensionsIsSkippedAndToldAndTheRestIsRead) {
    core::SettingsFile::Contents contents;
    ASSERT_TRUE(core::SettingsFile::read(fixture("settings-huge-array.ovl"), &contents).ok());
    // A fatal check, because the next lines index both messages. The read as a whole still
    // returned ok: a bad line is a problem in the list, not a failed read.
    ASSERT_EQ(contents.problems.size(), 2) << contents.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(contents.problems[0].startsWith(QStringLiteral("第 3 行"))) << contents.problems[0].toStdString();
    EXPECT_TRUE(contents.problems[1].startsWith(QStringLiteral("第 4 行"))) << contents.problems[1].toStdString();
    // Just the two readable variables remain, in file order; the skipped lines leave no empty
    // entries behind.
    ASSERT_EQ(contents.variables.size(), 2);
    EXPECT_EQ(contents.variables[0].first, QStringLiteral("_xtitle"));
    EXPECT_EQ(contents.variables[1].first, QStringLiteral("_xsysmark"));

    // The start-up's restore over that file goes on with the readable variables.
    QTemporaryDir dir;
    // The restore below is given no path, just a state whose workdir is this folder, so the copy
    // has to lie there as sysinit.ovl.
    ASSERT_TRUE(QFile::copy(fixture("settings-huge-array.ovl"), dir.filePath(QStringLiteral("sysinit.ovl"))));
    core::AppState state;
    state.workdir = dir.path();
    QStringList problems;
    ASSERT_TRUE(core::SettingsStore::restore(state, &problems).ok());
    EXPECT_EQ(state._xtitle, QStringLiteral("測試公司"));
    // The restore reports the same two lines and still returns ok, so a damaged line does not stop
    // the start-up.
    EXPECT_EQ(problems.size(), 2);
}

// The sound definition that each SQL file then spoils. The expected messages quote ASTKIND,
// kindname, cost, kindl and life, so a renamed table, field or tag has to be renamed in the cases
// and the SQL files too.
db::ContainerDef kindContainer() {
    db::ContainerDef def;
    def.name = "as";
    def.tables.push_back(db::TableDef{"ASTKIND",
                                      {db::FieldDef::C("kindno", 10), db::FieldDef::C("kindname", 30),
                                       db::FieldDef::N("life", 5, 1), db::FieldDef::N("cost", 14, 4)},
                                      {db::TagDef{"kindn", {db::TagPart::F("kindno")}},
                                       db::TagDef{"kindl", {db::TagPart::F("kindno"), db::TagPart::Str("life", 5, 1)}}}});
    return def;
}

// Edits the container through plain SQLite, past the checks that buildContainer might make. It
// returns void because the fatal gtest assertions need that; such a failure leaves this helper
// only, and the calling test goes on.
void applySql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it; on success the pointer stays null and
    // the message is empty.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    // Closed before the result is asserted, since a failing assertion returns at once and would
    // leave the connection open on a file that the test opens again.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

TEST(HostileCatalog, ImpossibleWidthsDecimalsAndCountsAreRefusedNamingTableAndField) {
    // The second member is a part of the message, looked up with find, so the wording around it
    // may change while table, field and value must stay.
    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {"catalog-huge-decimals.sql", "table ASTKIND, field cost: decimals 1000000000"},
        {"catalog-huge-tag-width.sql", "table ASTKIND, tag kindl, field life: width 2147483647"},
        {"catalog-huge-char-width.sql", "table ASTKIND, field kindname: width 2147483647"},
        {"catalog-many-fields.sql", "table ASTKIND: fields: more than 1999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        std::string error;
        // The container is built sound first, with a fresh folder for each case, so a refusal
        // below comes from the SQL applied to it and not from an earlier case.
        ASSERT_TRUE(db::buildContainer(folder, kindContainer(), {}, &error)) << error;
        const std::filesystem::path file = db::containerPath(folder, "as");
        applySql(file, readText(fixture(c.file)));

        db::DataSession session;  // attaching a container, also from a linked folder
        const db::DbResult attached = session.attachContainer(folder, "as");
        EXPECT_EQ(attached.code, db::DbCode::InvalidValue);
        EXPECT_NE(attached.message.find(c.says), std::string::npos) << attached.message;
        EXPECT_NE(attached.message.find(file.string()), std::string::npos) << attached.message;
        // A refused container must not stay registered in the session under its name.
        EXPECT_FALSE(session.hasContainer("as"));

        db::DbResult opened;  // the same file opened as a saved table
        // This way in reports through a null cursor and the result parameter instead of a return
        // code, so both are checked.
        EXPECT_EQ(session.useFreeTable(file, "saved", &opened), nullptr);
        EXPECT_NE(opened.message.find(c.says), std::string::npos) << opened.message;

        const db::ContainerVerification checked = db::verifyContainerFile(file);
        EXPECT_FALSE(checked.ok());
        EXPECT_NE(checked.result.message.find(c.says), std::string::npos) << checked.result.message;

        std::unique_ptr<data::SavedTableSource> source;  // a restore from that folder
        const db::DbResult restore = data::SavedTableSource::open(folder, &source);
        EXPECT_FALSE(restore.ok());
        EXPECT_NE(restore.message.find(c.says), std::string::npos) << restore.message;
    }
}

TEST(HostileLayout, HugeCoordinatesSizesAndCountsAreRefusedNamingFileAndElement) {
    // The limits are tighter than the integer type: 2147483648 is one more than a 32-bit int
    // holds, but 2000000000 would fit and is refused as well.
    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {"layout-huge-x.rpx", "<field> x=\"1e30\" is out of range"},
        {"layout-huge-width.rpx", "<text> width=\"2147483648\" is out of range"},
        {"layout-huge-margins.rpx", "<page> marginTop=\"2000000000\" is out of range"},
        {"layout-huge-font.rpx", "<field> font size \"1e300\""},
        {"layout-huge-labels.lbx", "<labels> columns=\"100000000\" is out of range"},
    };
    for (const auto& c : cases) {
        report::Layout layout;
        const report::ReportResult r = report::LayoutReader::readFile(fixture(c.file), layout);
        EXPECT_EQ(r.code, report::ReportCode::InvalidLayout) << c.file;
        // The full path has to be in the message, since the layout text alone does not tell which
        // file was at fault.
        EXPECT_TRUE(r.message.contains(fixture(c.file))) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.says))) << r.message.toStdString();
    }
}

TEST(HostileLayout, AHugeStrWidthInALayoutIsCutToTheWidestText) {
    report::Layout layout;
    // The reader accepts this file, because the huge number stands inside an expression; the width
    // takes effect when the pass evaluates it.
    ASSERT_TRUE(report::LayoutReader::readFile(fixture("layout-huge-str.rpx"), layout).ok());
    // One column and one row, so the pass should yield one page with one item, and the checks on
    // the counts guard the indexing after them.
    report::MemoryReportSource source({{"a", report::ValueType::Text}});
    source.addRow({report::ReportValue::text("x")});
    report::BuiltinExpressionEvaluator evaluator;
    report::ReportDocument document;
    ASSERT_TRUE(report::LayoutPass(layout, source, evaluator).run(document).ok());
    ASSERT_EQ(document.pages.size(), 1u);
    ASSERT_EQ(document.pages[0].items.size(), 1u);
    EXPECT_EQ(document.pages[0].items[0].text.size(), text::kMaxWidth);
}

TEST(HostileWidths, WidthTakingFunctionsCutAHugeWidthToTheWidestText) {
    const std::size_t widest = std::size_t(text::kMaxWidth);
    const text::Decimal one(1);
    // Width and decimals are both INT_MAX, so a sum of the two would overflow an int if it were
    // formed before the cut.
    EXPECT_EQ(text::str(one, INT_MAX, INT_MAX).size(), widest);
    // The cut removes padding and not the number: the last four characters are still "1.00".
    EXPECT_EQ(text::str(one, INT_MAX, 2).substr(widest - 4), "1.00");
    EXPECT_EQ(text::padr("a", INT_MAX).size(), widest);
    EXPECT_EQ(text::padl("a", INT_MAX).size(), widest);
    EXPECT_EQ(text::padc("a", INT_MAX).size(), widest);
    EXPECT_EQ(text::space(INT_MAX).size(), widest);
    // The bound here is 256 times the widest text. The uncut length, 2 times INT_MAX, would not
    // fit an int.
    EXPECT_EQ(text::replicate("ab", INT_MAX).size(), widest * 256);
    EXPECT_EQ(report::ValueFormatter::str(one, INT_MAX, INT_MAX).size(), widest);
    // Ordinary widths are untouched.
    EXPECT_EQ(text::str(one, 5, 1), "  1.0");
    // Three copies of two characters give six, far below the bound.
    EXPECT_EQ(text::replicate("ab", 3), "ababab");
}

}  // namespace
}  // namespace orlex
