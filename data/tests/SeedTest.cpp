// The shipped rows: account kinds, amount sources and the function list of the rights form.
#include "data/Builders.h"
#include "data/Containers.h"
#include "data/Seed.h"

#include "platform/db/DataSession.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace orlex;

namespace {

// The rows are taken from the distribution folder beside the test data, so these tests fail when
// the shipped files themselves change.
const std::filesystem::path kShippedSeed = std::filesystem::path(ORLEX_TEST_DATA_DIR) / "../dist/seed";

// Collects the display text of one field from the first row to the last, in the cursor's current
// order. It moves the cursor and leaves it at the end, so callers must reposition before reading a
// row.
std::vector<std::string> column(db::Cursor& cursor, const char* field) {
    std::vector<std::string> values;
    for (cursor.goTop(); !cursor.eof(); cursor.skip()) values.push_back(cursor.value(field).display());
    return values;
}

}  // namespace

// The order is build, seed, then open: seeding works on the containers that the index calls have
// built, and the session is attached only after the rows are in.
TEST(Seed, ShippedKindsAndAmountSourcesLoadIntoBuiltContainers) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    ASSERT_TRUE(data::indexGa(folder));
    ASSERT_TRUE(data::indexSg(folder));
    for (const auto& def : {data::gaContainer(), data::sgContainer()}) {
        const auto seeded = data::seedContainer(folder, def, kShippedSeed);
        ASSERT_TRUE(seeded) << seeded.message;
    }
    db::DataSession session;
    ASSERT_TRUE(session.attachContainer(folder, "ga"));
    ASSERT_TRUE(session.attachContainer(folder, "sg"));
    db::Cursor* sources = session.use("dbsource");
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(column(*sources, "dbno"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column(*sources, "sname"), (std::vector<std::string>{"折舊額", "累積折舊", "單別總額"}));
    db::Cursor* kinds = session.use("kind");
    ASSERT_NE(kinds, nullptr);
    // Nine shipped kinds; adding one to the seed file means raising this number.
    EXPECT_EQ(kinds->count(), 9);
    EXPECT_EQ(session.use("dept")->count(), 0);  // no seed file: left empty
}

// Unlike the container seeds, this one needs no index call first: the list is a free table that
// seedFunctionList puts into an empty folder.
TEST(Seed, FunctionListHoldsEveryMenuPair) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    const auto seeded = data::seedFunctionList(folder, kShippedSeed);
    ASSERT_TRUE(seeded) << seeded.message;
    db::DataSession session;
    db::Cursor* functions = session.useFreeTable(folder / "menuitem.db");
    ASSERT_NE(functions, nullptr);
    EXPECT_EQ(functions->count(), 57);
    // Fatal, because locate leaves the cursor on the row it finds and the next three checks read
    // from there. The code "09-04" pairs with menu column 9 and row 4.
    ASSERT_TRUE(functions->locate([](const db::Cursor& c) { return c.value("funno").text() == "09-04"; }));
    EXPECT_EQ(functions->value("funname").text(), "系統權限設定");
    EXPECT_EQ(functions->value("menucol").display(), "9");
    EXPECT_EQ(functions->value("menurow").display(), "4");
    // The re-index bar's rights are tested with (9, 1).
    EXPECT_TRUE(functions->locate([](const db::Cursor& c) { return c.value("funno").text() == "09-01"; }));
    // The home form's two import zones pass (9, 9): without a row no user under rights
    // control could be granted them.
    EXPECT_TRUE(functions->locate([](const db::Cursor& c) { return c.value("funno").text() == "09-09"; }));
}

// The container is built first so that the refusal can come only from the seed rows.
TEST(Seed, UnknownColumnIsRefusedAndNothingIsWritten) {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    ASSERT_TRUE(data::indexSg(folder));
    const auto seeded =
        data::seedContainer(folder, data::sgContainer(), std::filesystem::path(ORLEX_TEST_DATA_DIR) / "tests/fixtures/badseed");
    EXPECT_EQ(seeded.code, db::DbCode::InvalidValue);
    // The message has to name the offending column, so that whoever edits a seed file can find it.
    EXPECT_NE(seeded.message.find("colour"), std::string::npos) << seeded.message;
    db::DataSession session;
    ASSERT_TRUE(session.attachContainer(folder, "sg"));
    // Counted through a session opened after the refusal, so it shows what is really in the table.
    EXPECT_EQ(session.use("dbsource")->count(), 0);
}
