// Counter takes: serialised between processes, and a failed or refused take leaves the
// counter as it was and unlocked.
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/db/locks/tests/CounterRace.h"
#include "platform/db/locks/tests/LockTestFolder.h"
#include "platform/db/locks/tests/SqliteCounterStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace orlex::db {
namespace {

using testing::numbersUpTo;
using testing::raceTwoProcesses;
using testing::LockTestFolder;
using testing::SqliteCounterStore;

// Drives NumberAllocator over a SQLite counter with a callback that turns a stored number into the
// next one. One test races two processes; the others make a take fail, be refused or meet a
// foreign lock, then check the stored value through a new connection and the lock through a second
// manager. FaultyStore sits between allocator and real store to break one chosen step.
std::optional<std::string> nextInteger(const std::string& stored, std::string&)
{
    return std::to_string((stored.empty() ? 0 : std::stoi(stored)) + 1);
}

// Fails one chosen step of the wrapped store.
class FaultyStore : public CounterStore {
public:
    enum class Step { Begin, Read, Write, Commit };
    FaultyStore(CounterStore& inner, Step failing) : inner_(inner), failing_(failing) {}

    bool begin(std::string& error) override { return fails(Step::Begin, error) && inner_.begin(error); }
    std::optional<std::string> read(std::string& error) override
    {
        return fails(Step::Read, error) ? inner_.read(error) : std::nullopt;
    }
    bool write(const std::string& value, std::string& error) override
    {
        // Unlike the other steps, this one fails after the real update was made, so the old value
        // survives only if the allocator rolls back.
        return inner_.write(value, error) && fails(Step::Write, error);
    }
    // The real commit isn't reached when this step fails, which leaves the inner transaction open
    // until rollback().
    bool commit(std::string& error) override { return fails(Step::Commit, error) && inner_.commit(error); }
    void rollback() override { inner_.rollback(); }

private:
    // true when this step may go on
    bool fails(Step step, std::string& error)
    {
        if (step != failing_)
            return true;
        error = "injected failure";
        return false;
    }
    // Held by reference, so the wrapped store must outlive this one.
    CounterStore& inner_;
    Step failing_;
};

class NumberAllocatorTest : public ::testing::Test {
protected:
    void SetUp() override { setNoWaitForTests(true); }
    void TearDown() override
    {
        setWaitHook({});
        setNoWaitForTests(true);
    }

    std::string storedValue()
    {
        // A connection of its own sees only committed values. Opening with create also needs
        // SQLite's write lock, so a transaction left open by a failed take makes this throw.
        SqliteCounterStore store(counterFile_, true);
        std::string error;
        return store.read(error).value_or("?");
    }

    LockTestFolder folder_;
    // Member order matters: this path is built from folder_, and lockFile_ from this path.
    const std::string counterFile_ = folder_.file("asseqno.db");
    const std::string lockFile_ = LockManager::lockFileFor(counterFile_);
};

TEST_F(NumberAllocatorTest, TwoProcessesTakeEveryNumberExactlyOnce)
{
    constexpr int perProcess = 200;
    // The temporary closes at the end of the statement, so no SQLite connection is carried through
    // fork(); each child opens its own.
    SqliteCounterStore{counterFile_, true};  // the row exists before the race
    const std::vector<std::string> values = raceTwoProcesses(perProcess, [&](const auto& take) {
        SqliteCounterStore store(counterFile_, false);
        take(store, lockFile_);
    });
    // With 200 takes per process the result must be 1 to 400: a number given out twice would also
    // leave another one missing.
    EXPECT_THAT(values, ::testing::UnorderedElementsAreArray(numbersUpTo(2 * perProcess)));
    EXPECT_EQ(storedValue(), std::to_string(2 * perProcess));
}

TEST_F(NumberAllocatorTest, FailedOrRefusedTakeLeavesCounterUnchangedAndUnlocked)
{
    LockManager locks;
    LockManager other;
    NumberAllocator allocator(locks, lockFile_, "asseqno");
    {
        SqliteCounterStore store(counterFile_, true);
        // Brings the counter to 1, the value that each failing step below must leave in place.
        ASSERT_TRUE(allocator.take(store, nextInteger).taken());
    }

    using Step = FaultyStore::Step;
    for (const Step step : {Step::Begin, Step::Read, Step::Write, Step::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        SqliteCounterStore inner(counterFile_, true);
        FaultyStore store(inner, step);
        const NumberTaken taken = allocator.take(store, nextInteger);
        EXPECT_EQ(taken.status, NumberTaken::Status::Failed);
        EXPECT_EQ(taken.message, "injected failure");
        EXPECT_EQ(storedValue(), "1");
        EXPECT_FALSE(locks.holdsTable(lockFile_, "asseqno"));
        // Only a different manager can prove the release, since the allocator's own manager
        // wouldn't conflict with itself. It is unlocked again so that the next step's take can get
        // the table.
        EXPECT_EQ(other.lockTable(lockFile_, "asseqno"), LockResult::Acquired);
        other.unlockAll();
    }

    SqliteCounterStore store(counterFile_, true);
    // Returning no value with a reason counts as Refused rather than Failed, and the reason
    // reaches the caller as the message.
    const NumberTaken refused = allocator.take(store, [](const std::string&, std::string& refusal) {
        refusal = "counter full";
        return std::optional<std::string>();
    });
    EXPECT_EQ(refused.status, NumberTaken::Status::Refused);
    EXPECT_EQ(refused.message, "counter full");
    EXPECT_EQ(storedValue(), "1");
    EXPECT_EQ(other.lockTable(lockFile_, "asseqno"), LockResult::Acquired);
}

TEST_F(NumberAllocatorTest, CounterLockedElsewhereFailsOrCancelsWithoutTouchingIt)
{
    LockManager locks;
    LockManager holder;
    NumberAllocator allocator(locks, lockFile_, "ASSEQNO");
    SqliteCounterStore store(counterFile_, true);
    // The lock on a single record is enough to stop the take, which needs the whole table; the
    // differing case of the two names makes no difference.
    ASSERT_EQ(holder.lockRecord(lockFile_, "asseqno", 1), LockResult::Acquired);

    EXPECT_EQ(allocator.take(store, nextInteger).status, NumberTaken::Status::Failed);

    setNoWaitForTests(false);
    // Agrees to one retry and refuses the second. The same conflict that gave Failed without
    // waiting now gives Cancelled.
    setWaitHook([](const WaitInfo& info) { return info.attempt < 2; });
    const NumberTaken cancelled = allocator.take(store, nextInteger);
    EXPECT_EQ(cancelled.status, NumberTaken::Status::Cancelled);
    EXPECT_EQ(storedValue(), "");

    // A caller's own table lock survives the take.
    holder.unlockAll();
    ASSERT_EQ(locks.lockTable(lockFile_, "asseqno"), LockResult::Acquired);
    EXPECT_EQ(allocator.take(store, nextInteger).value, "1");
    EXPECT_TRUE(locks.holdsTable(lockFile_, "asseqno"));
}

}  // namespace
}  // namespace orlex::db
