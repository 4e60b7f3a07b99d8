// Presence locks of data sessions: an attached container or an open free table keeps an
// exclusive open of any other session or process out, at once; detaching, closing or the
// holder's death lets it in.
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/WaitHook.h"
#include "platform/db/locks/tests/ChildProcess.h"
#include "platform/db/locks/tests/LockTestFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace orlex::db {
namespace {

using testing::ChildProcess;
using testing::LineChannel;
using testing::LockTestFolder;

// Builds a container with one table in a fresh folder, then checks who may attach to it or open it
// exclusively while others are present. Attaching counts as a shared open of the container's lock
// file, and openExclusive() turns it into an exclusive one. Child processes are led step by step
// through their channel, so each check runs in a known state. Waiting is off, so a conflict shows
// at once as InUse.
class SessionPresenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setNoWaitForTests(true);
        ContainerDef def{"as", 1, {TableDef{"ASTKIND", {FieldDef::C("kindno", 10)}, {}}}, {}};
        std::string error;
        ASSERT_TRUE(buildContainer(folder_, def, {}, &error)) << error;
    }
    void TearDown() override { setNoWaitForTests(false); }

    LockTestFolder dirs_;
    std::filesystem::path folder_ = dirs_.file("data");
};

// The child attaches, says so, and leaves as the case asks: detaching, exiting or killed.
TEST_F(SessionPresenceTest, AnotherProcessWithTheContainerAttachedKeepsExclusiveOut)
{
    enum class Leave { Detach, Exit, Kill };
    for (Leave leave : {Leave::Detach, Leave::Exit, Leave::Kill}) {
        SCOPED_TRACE(static_cast<int>(leave));
        ChildProcess child([&](LineChannel& channel) {
            DataSession session;
            channel.send(session.attachContainer(folder_, "as") ? "attached" : "failed");
            // Any other line ends the body; that destroys the session and lets the child exit with
            // 0.
            if (channel.receive() == "detach") {
                session.detachContainer("as");
                channel.send("detached");
                // Keeps the child alive after detaching, so the exclusive open that follows
                // succeeds because of the detach and not because the process ended.
                channel.receive();
            }
        });
        ASSERT_EQ(child.channel().receive(), "attached");

        DataSession session;
        ASSERT_TRUE(session.attachContainer(folder_, "as").ok());  // shared with the child
        // Refused because of the child's attachment alone; the session's own is no obstacle, as
        // the same call succeeds below once the child has left.
        const DbResult refused = session.openExclusive("as");
        EXPECT_EQ(refused.code, DbCode::InUse) << refused.message;
        EXPECT_FALSE(session.holdsExclusive("as"));

        if (leave == Leave::Detach) {
            child.channel().send("detach");
            ASSERT_EQ(child.channel().receive(), "detached");
        } else if (leave == Leave::Exit) {
            child.channel().send("exit");
            // Waiting for the exit, and not just asking for it, ensures that the child's presence
            // is gone before the next open.
            EXPECT_EQ(child.wait(), 0);
        } else {
            child.kill();
        }
        EXPECT_TRUE(session.openExclusive("as").ok());
        EXPECT_TRUE(session.holdsExclusive("as"));
    }
}

TEST_F(SessionPresenceTest, ExclusiveHolderKeepsOtherProcessesFromAttaching)
{
    // "attach" answers how the attach went and keeps the session until "leave"
    ChildProcess child([&](LineChannel& channel) {
        std::unique_ptr<DataSession> session;
        // Runs until the parent's end of the pipe closes or the child is killed; the session lives
        // outside the loop so that its attachment lasts from one command to the next.
        for (auto line = channel.receive(); line; line = channel.receive()) {
            if (*line == "leave") {
                session.reset();
                channel.send("left");
                continue;
            }
            // The assignment destroys an earlier session, and with it what that one held, before
            // the new one tries to attach.
            session = std::make_unique<DataSession>();
            const DbResult r = session->attachContainer(folder_, "as");
            channel.send(r ? "attached" : (r.code == DbCode::InUse ? "in use" : "failed " + r.message));
        }
    });
    // One answer is read per command, so when this returns the child has finished the step. "gone"
    // stands for a child that died and makes the comparison fail.
    auto ask = [&](const char* line) {
        child.channel().send(line);
        return child.channel().receive().value_or("gone");
    };
    {
        DataSession session;
        ASSERT_TRUE(session.attachContainer(folder_, "as").ok());
        ASSERT_TRUE(session.openExclusive("as").ok());
        EXPECT_EQ(ask("attach"), "in use");
        session.releaseExclusive("as");  // back to shared
        EXPECT_EQ(ask("attach"), "attached");
        // Now the child's attachment blocks the upgrade, and this session stays attached as
        // shared, so it can try again after the child leaves.
        EXPECT_EQ(session.openExclusive("as").code, DbCode::InUse);
        EXPECT_EQ(ask("leave"), "left");
        ASSERT_TRUE(session.openExclusive("as").ok());
    }  // the session's end releases everything
    EXPECT_EQ(ask("attach"), "attached");
}

TEST_F(SessionPresenceTest, SessionsOfOneProcessArbitrateUnlessTheyShareTheirLocks)
{
    DataSession first;
    DataSession second;
    ASSERT_TRUE(first.attachContainer(folder_, "as").ok());
    ASSERT_TRUE(second.attachContainer(folder_, "as").ok());
    EXPECT_EQ(first.openExclusive("as").code, DbCode::InUse);
    ASSERT_TRUE(second.detachContainer("as").ok());
    ASSERT_TRUE(first.openExclusive("as").ok());
    EXPECT_EQ(second.attachContainer(folder_, "as").code, DbCode::InUse);

    // a manager of its own conflicts like another workstation; the session's own does not
    const std::string lockFile = LockManager::lockFileFor(containerPath(folder_, "as").string());
    LockManager elsewhere;
    // Even a shared open fails here, which shows that the first session's hold is exclusive and
    // not merely an attachment.
    EXPECT_EQ(elsewhere.openShared(lockFile), LockResult::HeldByOther);
    EXPECT_TRUE(first.locks().holdsExclusive(lockFile));

    // This session borrows the lock manager of the first. Conflicts are decided between managers,
    // so it can attach even while the first holds the container exclusively.
    DataSession dialog(first.locks());
    EXPECT_TRUE(dialog.attachContainer(folder_, "as").ok());
    first.releaseExclusive("as");
    // Succeeds although the first session is still attached, because both attachments belong to
    // the same manager.
    EXPECT_TRUE(dialog.openExclusive("as").ok());
    EXPECT_TRUE(first.holdsExclusive("as"));  // one manager, one workstation
    ASSERT_TRUE(dialog.detachContainer("as").ok());
    // The exclusive hold that dialog took was visible through both sessions, and its detach ends
    // it for both. The shared open below can then be granted.
    EXPECT_FALSE(first.holdsExclusive("as"));
    EXPECT_EQ(elsewhere.openShared(lockFile), LockResult::Acquired);
    elsewhere.closeShared(lockFile);
}

TEST_F(SessionPresenceTest, FreeTableIsPresentWhileACursorReadsIt)
{
    const auto file = folder_ / "work.db";
    const std::string lockFile = LockManager::lockFileFor(file.string());
    LockManager elsewhere;
    DataSession session;
    ASSERT_NE(session.createFreeTable(file, TableDef{"WORK", {FieldDef::C("code", 4)}, {}}, "work"), nullptr);
    // Creating the table also leaves it open under the alias, so it is present without a separate
    // useFreeTable().
    EXPECT_EQ(elsewhere.openExclusive(lockFile), LockResult::HeldByOther);

    // closed inside a transaction, the table stays attached until the transaction ends
    ASSERT_TRUE(session.begin().ok());
    session.close("work");
    // This attempt must fail for the commit below to prove anything: the table is let go by the
    // end of the transaction, not by close().
    EXPECT_EQ(elsewhere.openExclusive(lockFile), LockResult::HeldByOther);
    ASSERT_TRUE(session.commit().ok());
    ASSERT_EQ(elsewhere.openExclusive(lockFile), LockResult::Acquired);

    DbResult refused;
    // With the file held exclusively elsewhere no cursor is returned, and the reason arrives
    // through the last argument.
    EXPECT_EQ(session.useFreeTable(file, "work", &refused), nullptr);
    EXPECT_EQ(refused.code, DbCode::InUse);
    elsewhere.closeExclusive(lockFile);
    // a cursor that takes over the alias ends the table's last reader too
    EXPECT_NE(session.useFreeTable(file, "work"), nullptr);
    // The query reads no table; it only takes the alias "work" and so pushes out the cursor that
    // kept the file present.
    EXPECT_NE(session.query("SELECT 1 AS one", {}, "work"), nullptr);
    ASSERT_EQ(elsewhere.openExclusive(lockFile), LockResult::Acquired);
    elsewhere.closeExclusive(lockFile);

    EXPECT_NE(session.useFreeTable(file, "work"), nullptr);
    session.closeAll();
    EXPECT_EQ(elsewhere.openExclusive(lockFile), LockResult::Acquired);
    elsewhere.closeExclusive(lockFile);
}

}  // namespace
}  // namespace orlex::db
