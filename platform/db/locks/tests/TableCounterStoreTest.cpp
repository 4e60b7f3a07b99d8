// Counter takes over a real container table: the first take makes the row, takes commit
// on their own and are seen by other sessions, and a take inside a transaction is refused.
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/db/locks/tests/CounterRace.h"
#include "platform/db/locks/tests/LockTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orlex::db {
namespace {

using testing::LockTestFolder;

// Runs NumberAllocator against a counter kept in a container table. The fixture builds a container
// with one table of two character fields; each test opens sessions on it, wraps a cursor and a
// field name in a TableCounterStore, and takes numbers through an allocator tied to the table's
// lock file. This step function does the counting: stored text goes in and the next number comes
// out as text, with empty text counting as 0, so a fresh row gives "1" and "1" gives "2".
std::optional<std::string> nextInteger(const std::string& stored, std::string&)
{
    return std::to_string((stored.empty() ? 0 : std::stoi(stored)) + 1);
}

class TableCounterStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setNoWaitForTests(true);
        ContainerDef def;
        def.name = "as";
        // Two fields let a test count in one and check that the other stays blank. The table
        // starts without rows, so the first take has to make one.
        def.tables.push_back(TableDef{"ASSEQNO", {FieldDef::C("astno", 10), FieldDef::C("dessetno", 10)}, {}});
        std::string error;
        ASSERT_TRUE(buildContainer(folder_.file(""), def, {}, &error)) << error;
    }

    std::unique_ptr<DataSession> openSession()
    {
        auto session = std::make_unique<DataSession>();
        // EXPECT and not ASSERT, because a fatal assertion returns nothing and so cannot be used
        // in a function that returns a value.
        EXPECT_TRUE(session->attachContainer(folder_.file(""), "as").ok());
        return session;
    }

    LockTestFolder folder_;
};

TEST_F(TableCounterStoreTest, TakesCommitOnTheirOwnAndMakeTheRowWhenMissing)
{
    auto session = openSession();
    Cursor* counter = session->use("asseqno");
    ASSERT_NE(counter, nullptr);
    const std::string lockFile = TableCounterStore::lockFileOf(*session, "asseqno");
    // The lock file follows from the container's path alone, so sessions on the same container
    // agree on it.
    ASSERT_EQ(lockFile, LockManager::lockFileFor(containerPath(folder_.file(""), "as").string()));

    LockManager locks;
    NumberAllocator allocator(locks, lockFile, "asseqno");
    TableCounterStore store(*counter, "dessetno");
    EXPECT_EQ(allocator.take(store, nextInteger).value, "1");
    EXPECT_EQ(allocator.take(store, nextInteger).value, "2");
    EXPECT_FALSE(session->inTransaction());

    auto other = openSession();
    Cursor* seen = other->use("asseqno");
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->count(), 1);
    EXPECT_EQ(seen->value("dessetno").text(), "2");
    // Only the field the store was given is written; the other one in the new row stays blank.
    EXPECT_EQ(seen->value("astno").text(), "");

    // The other session's take follows on from this one's.
    LockManager otherLocks;
    NumberAllocator otherAllocator(otherLocks, lockFile, "asseqno");
    TableCounterStore otherStore(*seen, "dessetno");
    EXPECT_EQ(otherAllocator.take(otherStore, nextInteger).value, "3");
    // The first session's own last take gave 2, so getting 4 shows that a take reads the stored
    // number afresh.
    EXPECT_EQ(allocator.take(store, nextInteger).value, "4");
}

TEST_F(TableCounterStoreTest, TakeInsideTheCallersTransactionOrOnAMissingFieldFails)
{
    auto session = openSession();
    Cursor* counter = session->use("asseqno");
    ASSERT_NE(counter, nullptr);
    LockManager locks;
    NumberAllocator allocator(locks, TableCounterStore::lockFileOf(*session, "asseqno"), "asseqno");

    TableCounterStore missing(*counter, "nosuchfield");
    const NumberTaken noField = allocator.take(missing, nextInteger);
    EXPECT_EQ(noField.status, NumberTaken::Status::Failed);
    EXPECT_NE(noField.message.find("nosuchfield"), std::string::npos);
    EXPECT_FALSE(session->inTransaction());

    TableCounterStore store(*counter, "astno");
    ASSERT_TRUE(session->begin().ok());
    EXPECT_EQ(allocator.take(store, nextInteger).status, NumberTaken::Status::Failed);
    EXPECT_TRUE(session->inTransaction()) << "the caller's transaction is left to the caller";
    ASSERT_TRUE(session->rollback().ok());
    // The refused takes used up nothing: once the caller has rolled back, the same store starts at
    // 1.
    EXPECT_EQ(allocator.take(store, nextInteger).value, "1");
}

TEST_F(TableCounterStoreTest, TwoProcessesTakeEveryNumberOnceAndMakeOneRow)
{
    constexpr int perProcess = 50;
    const std::vector<std::string> values = testing::raceTwoProcesses(perProcess, [&](const auto& take) {
        // Each run of the callback opens its own session, so the two sides share nothing but the
        // file and its lock.
        auto session = openSession();
        Cursor* counter = session->use("asseqno");
        if (counter == nullptr)
            return;
        TableCounterStore store(*counter, "astno");
        take(store, TableCounterStore::lockFileOf(*session, "asseqno"));
    });
    // Two times 50 takes must give the numbers up to 100. The order is left open because the two
    // sides interleave differently from run to run.
    EXPECT_THAT(values, ::testing::UnorderedElementsAreArray(testing::numbersUpTo(2 * perProcess)));

    auto session = openSession();
    Cursor* counter = session->use("asseqno");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->count(), 1) << "the first take's row is made once, under the lock";
    EXPECT_EQ(counter->value("astno").text(), std::to_string(2 * perProcess));
}

}  // namespace
}  // namespace orlex::db
