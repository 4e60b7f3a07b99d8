// Backups taken while other connections write, verification of good and damaged copies,
// the recorded schema version, view SQL checked at build time, and the exclusive use that
// pack, zap and reindex require.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "platform/db/ContainerFile.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/tests/ViewFixture.h"

namespace orlex::db::testing {
namespace {

// Works on containers through DataSession and judges the result by a backup copy, by
// verifyContainerFile or by the returned DbCode. The fixture adds a helper that appends astkind
// rows and a "bak" folder that keeps copies apart from the containers. Tests with several variants
// hold them as labelled lambdas and loop over them, with the label in the trace so that a failure
// names its variant. Steps within a test build on each other: the rows added early give the counts
// expected later.
class ContainerFileTest : public DbTest {
protected:
    void addKinds(DataSession& s, std::initializer_list<const char*> kinds) {
        // Uses the session's astkind cursor when there is one and opens it otherwise, so the
        // helper serves session_ as well as a second session that has only been attached.
        Cursor* c = s.cursor("astkind") ? s.cursor("astkind") : open("astkind", &s);
        for (const char* k : kinds) {
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(c->appendBlank().ok());
            ASSERT_TRUE(c->replace("kindno", Value::character(k)).ok());
        }
    }
    std::filesystem::path copyPath(const std::string& name) const { return folder_ / "bak" / name; }
    void SetUp() override {
        DbTest::SetUp();
        std::filesystem::create_directories(folder_ / "bak");
    }
};

// The copy holds what was committed, never what another connection still has open.
TEST_F(ContainerFileTest, BackupsAreConsistentWhileAnotherConnectionWrites) {
    addKinds(session_, {"A", "B"});
    DataSession writer;
    ASSERT_TRUE(writer.attachContainer(folder_, "as").ok());
    ASSERT_TRUE(writer.begin().ok());
    // These three rows stay uncommitted through the whole first loop.
    addKinds(writer, {"C", "D", "E"});

    // One way goes through the open session, the other needs only the file's path. With the same
    // signature, both get the same checks.
    const std::vector<std::pair<const char*, std::function<DbResult(const std::filesystem::path&)>>> ways = {
        {"session", [&](const std::filesystem::path& t) { return session_.backupContainer("as", t); }},
        {"file", [&](const std::filesystem::path& t) { return backupContainerFile(containerPath(folder_, "as"), t); }},
    };
    for (const auto& [label, backUp] : ways) {
        SCOPED_TRACE(label);
        const auto during = copyPath(std::string(label) + "-during.db");
        ASSERT_TRUE(backUp(during).ok());
        const ContainerVerification v = verifyContainerFile(during);
        ASSERT_TRUE(v.ok()) << v.result.message;
        EXPECT_EQ(v.integrity, "ok");
        EXPECT_EQ(v.container, "as");
        // Only A and B are committed; C, D and E are still pending in the writer.
        EXPECT_EQ(v.tables.at("astkind").live, 2);
        // at() throws for an unlisted table, so this also shows that a table without rows is
        // reported.
        EXPECT_EQ(v.tables.at("as_brout").all, 0);
    }

    ASSERT_TRUE(writer.commit().ok());
    Cursor* c = writer.cursor("astkind");
    c->goTop();
    ASSERT_TRUE(c->deleteRecord().ok());
    for (const auto& [label, backUp] : ways) {
        SCOPED_TRACE(label);
        const auto after = copyPath(std::string(label) + "-after.db");
        ASSERT_TRUE(backUp(after).ok());
        const ContainerVerification v = verifyContainerFile(after);
        ASSERT_TRUE(v.ok()) << v.result.message;
        // 2 + 3 rows are committed and one of them is then deleted: 4 are live, while the deleted
        // one still counts among all 5.
        EXPECT_EQ(v.tables.at("astkind").live, 4);
        EXPECT_EQ(v.tables.at("astkind").all, 5);
    }
    // the copy is a container like any other
    DataSession reader;
    // The copy is attached by its file name without the extension, although it was made from "as".
    ASSERT_TRUE(reader.attachContainer(folder_ / "bak", "session-after").ok());
    EXPECT_EQ(reader.use("astkind", {}, nullptr)->count(), 4);
}

TEST_F(ContainerFileTest, BackupRefusedInsideOwnTransactionAndForUnknownNames) {
    ASSERT_TRUE(session_.begin().ok());
    EXPECT_FALSE(session_.backupContainer("as", copyPath("x.db")).ok());
    ASSERT_TRUE(session_.rollback().ok());
    EXPECT_EQ(session_.backupContainer("ga", copyPath("x.db")).code, DbCode::NotFound);
    EXPECT_EQ(backupContainerFile(folder_ / "none.db", copyPath("x.db")).code, DbCode::NotFound);
    // The three refused backups above share this target, so one check shows that none of them left
    // a file behind.
    EXPECT_FALSE(std::filesystem::exists(copyPath("x.db")));
    // a copy onto the container itself would replace the file under its users
    EXPECT_FALSE(session_.backupContainer("as", folder_ / "." / "as.db").ok());
    EXPECT_TRUE(verifyContainerFile(containerPath(folder_, "as")).ok());
}

TEST_F(ContainerFileTest, DamagedCopyFailsVerification) {
    addKinds(session_, {"A", "B", "C"});
    const auto copy = copyPath("as.db");
    ASSERT_TRUE(session_.backupContainer("as", copy).ok());
    ASSERT_TRUE(verifyContainerFile(copy).ok());

    // garbage over the page header of every page but the first
    const auto size = std::filesystem::file_size(copy);
    constexpr std::uintmax_t page = 4096;
    ASSERT_GT(size, page);
    {
        // Opening for both in and out keeps the content; out alone would empty the file. The block
        // closes the stream, so the junk is written out before the copy is verified.
        std::fstream f(copy, std::ios::in | std::ios::out | std::ios::binary);
        const std::string junk(64, '\xA5');
        // Starting at 4096 spares the first page with SQLite's file header, so the copy still
        // looks like a database and the damage has to be found in the other pages. The bound keeps
        // writes inside the file: with 12288 bytes, the junk goes to 4096 and 8192 and the size
        // stays the same.
        for (std::uintmax_t at = page; at + junk.size() < size; at += page) {
            f.seekp(static_cast<std::streamoff>(at));
            f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
    }
    const ContainerVerification v = verifyContainerFile(copy);
    EXPECT_FALSE(v.ok());
    EXPECT_NE(v.result.message.find(copy.string()), std::string::npos) << v.result.message;

    // not a database at all
    const auto text = copyPath("text.db");
    // The temporary stream closes at the end of this statement, so the text is on file before it
    // is verified.
    std::ofstream(text) << "not a database, only some text that is long enough to have a header of sorts";
    EXPECT_FALSE(verifyContainerFile(text).ok());
    EXPECT_EQ(verifyContainerFile(copyPath("missing.db")).result.code, DbCode::NotFound);
}

TEST_F(ContainerFileTest, SchemaVersionReadsBack) {
    ContainerDef def = sampleContainer("sg");
    def.schemaVersion = 7;
    std::string error;
    ASSERT_TRUE(buildContainer(folder_, def, {}, &error)) << error;
    ASSERT_TRUE(session_.attachContainer(folder_, "sg").ok());
    EXPECT_EQ(session_.schemaVersion("sg"), 7);
    // Container names are looked up without regard to case.
    EXPECT_EQ(session_.schemaVersion("SG"), 7);
    EXPECT_EQ(session_.schemaVersion("as"), 1);
    // A name that is not attached gives no value, which keeps it apart from a real version number.
    EXPECT_EQ(session_.schemaVersion("ga"), std::nullopt);
    // The version is stored in the file itself and can be read without a session.
    EXPECT_EQ(verifyContainerFile(containerPath(folder_, "sg")).schemaVersion, 7);
}

TEST_F(ContainerFileTest, BrokenViewFailsTheBuildNamingTheView) {
    struct Case {
        const char* label;
        std::function<void(ViewDef&)> breakIt;
    };
    const std::vector<Case> cases = {
        {"unknown column", [](ViewDef& v) { v.fields[1].expression = "chkas.nosuchfield"; }},
        {"bad condition", [](ViewDef& v) { v.where = "chkas.tradeno >= >= :pkeyvalue"; }},
        {"unknown table", [](ViewDef& v) { v.from = "nosuchtable"; }},
        {"bad join", [](ViewDef& v) { v.leftJoin = ViewJoinDef{"chkaitem", "chkaitem.nothing = chkas.tradeno"}; }},
        {"unknown function", [](ViewDef& v) { v.orderBy = "nosuchfunction(chkas.tradeno)"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh definition for each case keeps one broken part from carrying over to the next.
        ContainerDef def = slipContainer("st");
        c.breakIt(def.views[2]);
        std::string error;
        EXPECT_FALSE(buildContainer(folder_, def, {}, &error));
        // rfind with start 0 matches only at the very beginning, so the message has to open with
        // the view's name. The cases all change views[2], which therefore must be CHKAS_SV.
        EXPECT_EQ(error.rfind("CHKAS_SV: ", 0), 0u) << error;
    }
    // parameters and the engine's functions prepare
    ContainerDef good = slipContainer("st");
    good.views[2].where = "qeq(chkas.tradeno, :pkeyvalue) OR chkas.tradeno >= :pkeyvalue";
    good.views[2].orderBy = "big5pad(chkas.tradeno, 10)";
    std::string error;
    // The name is the one used by the failed builds above, so those must not stand in the way of a
    // good one.
    EXPECT_TRUE(buildContainer(folder_, good, {}, &error)) << error;
}

TEST_F(ContainerFileTest, TableMaintenanceNeedsExclusiveUse) {
    // The label is also the word expected in the refusal, as in "ASTKIND: pack needs".
    const std::vector<std::pair<const char*, std::function<DbResult(Cursor&)>>> operations = {
        {"pack", [](Cursor& c) { return c.pack(); }},
        {"zap", [](Cursor& c) { return c.zap(); }},
        {"reindex", [](Cursor& c) { return c.reindex(); }},
    };
    addKinds(session_, {"A", "B"});
    Cursor* c = session_.cursor("astkind");
    for (const auto& [label, run] : operations) {
        SCOPED_TRACE(label);
        const DbResult refused = run(*c);
        EXPECT_EQ(refused.code, DbCode::InUse);
        EXPECT_NE(refused.message.find(std::string("ASTKIND: ") + label + " needs"), std::string::npos) << refused.message;
    }
    // The refused operations, zap among them, left both rows in place.
    EXPECT_EQ(c->count(), 2);

    ASSERT_TRUE(session_.openExclusive("as").ok());
    EXPECT_TRUE(session_.holdsExclusive("as"));
    for (const auto& [label, run] : operations) EXPECT_TRUE(run(*c).ok()) << label;
    // zap has emptied the table, deleted rows included; reindex after it ran on an empty table.
    EXPECT_EQ(c->countWithDeleted(), 0);
    session_.releaseExclusive("as");
    EXPECT_FALSE(session_.holdsExclusive("as"));
    EXPECT_EQ(c->pack().code, DbCode::InUse);

    // a free table needs itself opened exclusively, through the session's lock manager
    const auto file = folder_ / "work.db";
    Cursor* work = session_.createFreeTable(file, TableDef{"WORK", {FieldDef::C("code", 4)}, {}}, "work");
    ASSERT_NE(work, nullptr);
    // Having just created the table does not count as exclusive use.
    EXPECT_EQ(work->zap().code, DbCode::InUse);
    const std::string lockFile = LockManager::lockFileFor(file.string());
    ASSERT_EQ(session_.locks().openExclusive(lockFile), LockResult::Acquired);
    EXPECT_TRUE(work->zap().ok());
    session_.locks().closeExclusive(lockFile);
}

}  // namespace
}  // namespace orlex::db::testing
