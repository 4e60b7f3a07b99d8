// Lock conflicts between processes and between sessions of one process, release rules of
// a session's own locks, presence opens and the wait hook.
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/db/locks/tests/LockTestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orlex::db {
namespace {

using testing::ChildProcess;
using testing::LineChannel;
using testing::LockTestFolder;

using LockStep = std::function<LockResult(LockManager&, const std::string&)>;

// Runs a table of held locks and competing attempts twice: against a holder in a forked process
// and against a second manager in this process. Each LockStep binds its table and record number
// when built and gets the manager and lock file when run, so the same cases serve both kinds of
// holder. Once the holder is gone the attempts are repeated and must succeed. The remaining tests
// cover overlapping locks of one session, upgraded opens, the wait hook and unusable input.
struct Attempt {
    const char* label;
    LockStep step;
    LockResult whileHeld;
};

// The holder runs hold; one other session runs the attempts in order and keeps what it gets, so a
// later attempt may overlap that session's own earlier locks.
struct HeldCase {
    const char* label;
    LockStep hold;
    std::vector<Attempt> attempts;
};

LockStep record(const char* table, std::int64_t recno)
{
    // Captured by value because the step runs after this function has returned. Only the pointer
    // to the table name is copied, so the text must outlive the step, as the string literals used
    // here do.
    return [=](LockManager& m, const std::string& f) { return m.lockRecord(f, table, recno); };
}
LockStep table(const char* name)
{
    return [=](LockManager& m, const std::string& f) { return m.lockTable(f, name); };
}
LockStep shared()
{
    return [](LockManager& m, const std::string& f) { return m.openShared(f); };
}
LockStep exclusive()
{
    return [](LockManager& m, const std::string& f) { return m.openExclusive(f); };
}

constexpr auto Held = LockResult::HeldByOther;
constexpr auto Got = LockResult::Acquired;

// Opens and data locks are expected to be independent: a record lock doesn't stop an exclusive
// open, nor an exclusive open a table lock. Table names match without regard to case, so holding
// "Asset" blocks "asset". A table lock must reach up to record 4294967295, the highest number
// accepted.
std::vector<HeldCase> heldCases()
{
    return {
        {"record lock", record("asset", 5),
         {{"same record", record("asset", 5), Held},
          {"same record, other case", record("ASSET", 5), Held},
          {"next record", record("asset", 6), Got},
          {"same recno, other table", record("dept", 5), Got},
          {"whole table", table("asset"), Held},
          {"other table", table("dept"), Got},
          {"exclusive open", exclusive(), Got}}},
        {"table lock", table("Asset"),
         {{"first record", record("asset", 1), Held},
          {"last record", record("asset", 4294967295), Held},
          {"same table", table("asset"), Held},
          {"other table's record", record("dept", 1), Got}}},
        {"shared open", shared(),
         {{"exclusive open", exclusive(), Held},
          {"shared open", shared(), Got},
          {"record", record("asset", 1), Got}}},
        {"exclusive open", exclusive(),
         {{"shared open", shared(), Held},
          {"exclusive open", exclusive(), Held},
          {"table", table("asset"), Got}}},
    };
}

class LockManagerTest : public ::testing::Test {
protected:
    // A conflict must come back as HeldByOther at once; with waiting enabled and no hook, the
    // attempt would retry for ever.
    void SetUp() override { setNoWaitForTests(true); }
    void TearDown() override
    {
        // The hooks installed below refer to locals of their test, so none may stay installed
        // after it ends.
        setWaitHook({});
        setNoWaitForTests(true);
    }

    // Runs each case's attempts while a holder keeps its lock, then after release(),
    // when every attempt must succeed.
    void runHeldCases(const std::function<void(const HeldCase&, const std::string&, LockManager&)>& check)
    {
        int index = 0;
        for (const HeldCase& heldCase : heldCases()) {
            SCOPED_TRACE(heldCase.label);
            // A separate lock file per case (case0.db.lck, case1.db.lck and so on) keeps the cases
            // independent.
            const std::string lockFile = folder_.file("case" + std::to_string(index++) + ".db.lck");
            LockManager session;
            check(heldCase, lockFile, session);
        }
    }

    static void expectAttempts(const HeldCase& heldCase, const std::string& lockFile, LockManager& session,
                               bool held)
    {
        for (const Attempt& attempt : heldCase.attempts) {
            SCOPED_TRACE(attempt.label);
            EXPECT_EQ(attempt.step(session, lockFile), held ? attempt.whileHeld : Got);
        }
    }

    LockTestFolder folder_;
};

TEST_F(LockManagerTest, AnotherProcessBlocksUntilItIsKilled)
{
    runHeldCases([](const HeldCase& heldCase, const std::string& lockFile, LockManager& session) {
        ChildProcess holder([&](LineChannel& channel) {
            LockManager own;
            channel.send(heldCase.hold(own, lockFile) == Got ? "held" : "failed");
            channel.receive();  // ends when the test kills this process
        });
        // Waiting for this line ensures that the child has its lock before the first attempt is
        // made.
        ASSERT_EQ(holder.channel().receive(), "held");
        expectAttempts(heldCase, lockFile, session, true);
        // kill() also reaps the child, so the system has closed its files before the attempts are
        // repeated.
        holder.kill();
        expectAttempts(heldCase, lockFile, session, false);
    });
}

TEST_F(LockManagerTest, AnotherSessionOfThisProcessBlocksUntilDestroyed)
{
    runHeldCases([](const HeldCase& heldCase, const std::string& lockFile, LockManager& session) {
        auto holder = std::make_unique<LockManager>();
        ASSERT_EQ(heldCase.hold(*holder, lockFile), Got);
        expectAttempts(heldCase, lockFile, session, true);
        holder.reset();
        expectAttempts(heldCase, lockFile, session, false);
    });
}

TEST_F(LockManagerTest, OwnLocksOverlapAndReleaseOnlyWhatNoOtherLockCovers)
{
    const std::string f = folder_.file("as.db.lck");
    LockManager a;
    LockManager b;

    ASSERT_EQ(a.lockTable(f, "asset"), Got);
    ASSERT_EQ(a.lockRecord(f, "asset", 5), Got);
    ASSERT_EQ(a.lockRecord(f, "asset", 6), Got);
    a.unlockRecord(f, "asset", 5);  // the table lock still covers record 5
    EXPECT_EQ(b.lockRecord(f, "asset", 5), Held);
    EXPECT_TRUE(a.holdsTable(f, "ASSET"));
    // holdsRecord() tells only of the record lock itself: it is false here although a's table lock
    // still keeps b out of record 5.
    EXPECT_FALSE(a.holdsRecord(f, "asset", 5));

    a.unlockTable(f, "asset");  // takes the table's record locks with it
    EXPECT_FALSE(a.holdsRecord(f, "asset", 6));
    EXPECT_EQ(b.lockRecord(f, "asset", 6), Got);
    b.unlockAll();

    ASSERT_EQ(a.lockRecord(f, "asset", 7), Got);
    ASSERT_EQ(a.lockRecord(f, "asset", 8), Got);
    // Records 7 and 8 are neighbours; releasing one must leave the other locked.
    a.unlockRecord(f, "asset", 7);
    EXPECT_EQ(b.lockRecord(f, "asset", 7), Got);
    EXPECT_EQ(b.lockRecord(f, "asset", 8), Held);

    ASSERT_EQ(a.openShared(f), Got);
    a.unlockAll();  // keeps the open
    EXPECT_EQ(b.lockRecord(f, "asset", 8), Got);
    EXPECT_EQ(b.openExclusive(f), Held);
}

TEST_F(LockManagerTest, ExclusiveOpenUpgradesAndFallsBackToShared)
{
    const std::string f = folder_.file("st.db.lck");
    LockManager a;
    LockManager b;
    LockManager c;

    ASSERT_EQ(a.openShared(f), Got);
    // A session's own shared open doesn't stand in the way of its upgrade, but that of another
    // session does, as the attempt after b's open shows.
    ASSERT_EQ(a.openExclusive(f), Got);
    EXPECT_EQ(b.openShared(f), Held);
    // This gives up only the exclusive part; a stays present as a shared opener, which is what
    // keeps c out further down.
    a.closeExclusive(f);
    ASSERT_EQ(b.openShared(f), Got);

    EXPECT_EQ(a.openExclusive(f), Held);  // a failed upgrade keeps a's shared open
    b.closeShared(f);
    EXPECT_EQ(c.openExclusive(f), Held);
    a.closeShared(f);
    EXPECT_EQ(c.openExclusive(f), Got);
}

TEST_F(LockManagerTest, WaitsReportThroughTheHookUntilCancelled)
{
    const std::string f = folder_.file("ga.db.lck");
    LockManager holder;
    LockManager waiter;
    ASSERT_EQ(holder.lockRecord(f, "account", 3), Got);

    std::vector<WaitInfo> seen;
    setWaitHook([&](const WaitInfo& info) {
        seen.push_back(info);
        return true;
    });
    EXPECT_EQ(waiter.lockRecord(f, "account", 3), Held) << "no-wait ends the wait before the hook";
    EXPECT_TRUE(seen.empty());

    setNoWaitForTests(false);
    setWaitHook([&](const WaitInfo& info) {
        seen.push_back(info);
        // The hook agrees to attempts 1 and 2 and refuses at 3, so it is called three times before
        // the lock request is cancelled.
        return info.attempt < 3;
    });
    EXPECT_EQ(waiter.lockRecord(f, "account", 3), LockResult::Cancelled);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "record");
    EXPECT_EQ(seen[0].object, "account#3");
    EXPECT_EQ(seen[2].attempt, 3);
    EXPECT_FALSE(waiter.holdsRecord(f, "account", 3));

    // A wait that the holder ends succeeds on the next attempt.
    seen.clear();
    setWaitHook([&](const WaitInfo& info) {
        seen.push_back(info);
        // The lock is freed during the second call, so the following attempt succeeds and no third
        // call is made. The limit of 10 keeps the test from hanging if the table never becomes
        // free.
        if (info.attempt == 2)
            holder.unlockAll();
        return info.attempt < 10;
    });
    EXPECT_EQ(waiter.lockTable(f, "account"), Got);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].what, "table");
}

TEST_F(LockManagerTest, UnusableLockFileOrRecordNumberIsAnError)
{
    LockManager session;
    const std::string missing = folder_.file("no-such-folder/as.db.lck");
    EXPECT_EQ(session.lockRecord(missing, "asset", 1), LockResult::Error);
    EXPECT_NE(session.lastError().find(missing), std::string::npos);
    EXPECT_EQ(session.openExclusive(missing), LockResult::Error);

    const std::string f = folder_.file("as.db.lck");
    // Values just outside the valid range 1 to 4294967295: zero, a negative number, and 1 << 32,
    // which is 4294967296.
    for (const std::int64_t recno : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1} << 32}) {
        SCOPED_TRACE(recno);
        EXPECT_EQ(session.lockRecord(f, "asset", recno), LockResult::Error);
    }
    EXPECT_EQ(LockManager::lockFileFor("/data/as.db"), "/data/as.db.lck");
}

}  // namespace
}  // namespace orlex::db
