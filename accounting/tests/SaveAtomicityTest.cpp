// The save as one transaction: a ledger in a folder of its own, every write and the commit
// failing in turn, another workstation marking a row between the plan and the commit, and
// two processes saving over the same rows.
#include "accounting/tests/SaveFixture.h"

#include "accounting/TransferMessages.h"
#include "platform/db/ContainerFile.h"
#include "platform/db/locks/WaitHook.h"

#include <sys/wait.h>
#include <unistd.h>

namespace orlex::accounting::testing {
namespace {

using strings = std::vector<std::string>;

// Passing true puts the ledger container in a folder of its own, so one save has to write two
// files that succeed or fail together.
class TwoFolderSaveTest : public SaveFixture {
protected:
    TwoFolderSaveTest() : SaveFixture(true) {}

    // Verifies both containers after failures, since correct row counts alone would not show a
    // damaged file.
    void expectSoundFiles() {
        for (const auto& file : {dataFolder / "as.db", ledgerFolder / "ga.db"}) {
            const db::ContainerVerification checked = db::verifyContainerFile(file);
            EXPECT_TRUE(checked.ok()) << file << ": " << checked.result.message;
            EXPECT_EQ(checked.integrity, "ok") << file;
        }
    }
};

TEST_F(TwoFolderSaveTest, AFailingWriteOrCommitLeavesNothingInEitherFile) {
    // Guards the set-up: with both containers in one folder the test would not cover what it is
    // for.
    ASSERT_NE(dataFolder, ledgerFolder);
    // The start of a snapshot with five empty tables and two unset marks.
    const std::string nothing = "0/0/0/0/0/00";
    const TransferSlip slip = s1();

    // The fault is set from the hook, just before the transaction. Set any earlier, it could hit
    // the taking of the numbers instead of the save's own writes.
    hook = [this] { session->setFaultInjection({0, true}); };
    const SaveResult failed = save(slip);
    session->setFaultInjection({});
    EXPECT_EQ(failed.status, TransferStatus::Failed);
    EXPECT_EQ(failed.messages, strings{std::string(messages::kSaveFailed)});
    // The numbers were taken before the transaction, so the registers have moved on although no
    // slip was stored.
    EXPECT_EQ(snapshot(), nothing + " as:24030008 ga:2024031502");
    expectSoundFiles();

    // A full save makes at least 15 writes: 1 slip, 2 slip rows, 2 marks, 4 slip entries, 2
    // vouchers and 4 ledger lines. At least as many rounds must fail.
    int failedWrites = 0;
    // Each round lets one more write through. The loop ends when n lies beyond the last write and
    // the save succeeds; 100 is a stop in case it does not.
    for (long n = 1; n < 100; ++n) {
        hook = [this, n] { session->setFaultInjection({n, false}); };
        const SaveResult r = save(slip);
        session->setFaultInjection({});
        if (r.status == TransferStatus::Done) break;
        ++failedWrites;
        SCOPED_TRACE(n);
        EXPECT_EQ(r.status, TransferStatus::Failed);
        EXPECT_EQ(r.messages, strings{std::string(messages::kSaveFailed)});
        // Compares just the counts and marks, because the registers advance with each failed save.
        EXPECT_EQ(snapshot().substr(0, nothing.size()), nothing);
    }
    // The ledger lines are written last: their appends were among the failures.
    EXPECT_GE(failedWrites, 1 + 2 + 2 + 4 + 2 + 4);
    expectSoundFiles();
    // Every failed save spent its numbers; the one that succeeded got the following ones.
    const int spent = failedWrites + 1;
    char slipNumber[32], lastVoucher[32];
    // The register began at 7, so after the spent saves the next slip is 8 + spent. Each save
    // takes two vouchers from an empty register, so the last one is 2 * spent + 2. With 15 failed
    // writes spent is 16, giving T24030024 and voucher 34.
    std::snprintf(slipNumber, sizeof slipNumber, "T2403%04d", 8 + spent);
    std::snprintf(lastVoucher, sizeof lastVoucher, "20240315%02d", 2 * spent + 2);
    EXPECT_EQ(column("SELECT astaccno FROM astacc"), strings{slipNumber});
    EXPECT_EQ(column("SELECT MAX(accno) FROM acc"), strings{lastVoucher});
    EXPECT_EQ(count("aspitem", "accmark = 1"), 2);
}

TEST_F(SaveFixture, ARowMarkedElsewhereBeforeTheCommitRollsEverythingBack) {
    const TransferSlip slip = s1();
    // Runs after the save has checked its rows, so the plan saw A0002 as free and the check inside
    // the transaction has to catch the mark.
    hook = [this] {
        db::DataSession other;  // another workstation
        attach(other);
        db::Cursor* c = other.use("aspitem", "a");
        ASSERT_TRUE(c->locate([](const db::Cursor& row) { return row.value("astno").text() == "A0002"; }));
        ASSERT_TRUE(c->replace("accmark", num("1")).ok());
    };
    const SaveResult r = save(slip);
    EXPECT_EQ(r.status, TransferStatus::Failed);
    // Both messages are expected in this order: the reason first, then the general failure.
    EXPECT_EQ(r.messages, (strings{std::string(messages::kAlreadyTransferred), std::string(messages::kSaveFailed)}));
    // The digits 01 are the other workstation's mark alone; the mark this save set on A0001 was
    // rolled back.
    EXPECT_EQ(snapshot(), "0/0/0/0/0/01 as:24030008 ga:2024031502");
}

TEST_F(SaveFixture, ATypedNumberTakenElsewhereBeforeTheCommitIsRefused) {
    // In this mode the slip carries a number typed by the user instead of one from the register.
    settings.slipMode = "1";
    TransferSlip slip = s1();
    slip.header.astaccno = "X002";
    hook = [this] {
        db::DataSession other;
        attach(other);
        db::Cursor* c = other.use("astacc", "a");
        ASSERT_TRUE(c->appendBlank().ok());
        ASSERT_TRUE(c->replace("astaccno", txt("X002")).ok());
    };
    const SaveResult r = save(slip);
    // Refused and not Failed: the user can type another number, whereas a failing write gives no
    // such choice.
    EXPECT_EQ(r.status, TransferStatus::Refused);
    EXPECT_EQ(r.messages, strings{std::string(messages::kSlipNumberExists)});
    // The one slip is the other workstation's row. The slip register did not move for a typed
    // number, but the two voucher numbers are spent.
    EXPECT_EQ(snapshot(), "1/0/0/0/0/00 as:24030007 ga:2024031502");
}

// Saves the slip in a session of its own; 0 saved, 1 refused or failed by the marks check.
int saveInChild(const std::filesystem::path& data, const TransferSlip& slip, const TransferSettings& settings) {
    // Real waiting is switched on, because the two processes are meant to queue for each other's
    // locks; the hook still ends a wait after 20000 attempts.
    db::setNoWaitForTests(false);
    db::setWaitHook([](const db::WaitInfo& info) { return info.attempt < 20000; });
    ui::ScriptedMessageService script([](const QString&) {});
    ui::UiServices services{&script, &script, nullptr, nullptr, &script};
    core::AppState state;
    state.workdir = QString::fromStdString(data.parent_path().string());
    core::Messages messages(state, services);
    db::DataSession session;
    for (const char* name : {"as", "ga", "sg"})
        if (!session.attachContainer(data, name)) return 3;
    core::TableHelpers tables(state, messages, session);
    core::DocumentNumbers documents(tables, messages, session);
    // The question callback may be empty because the slip used here has two-character departments
    // and raises no question.
    const SaveResult r = TransferSaver(session, documents, settings).save(slip, {});
    if (r.status == TransferStatus::Done) return 0;
    // The marks message gets a code of its own, so the parent can tell the expected loser from
    // another failure, which returns 2.
    for (const std::string& m : r.messages)
        if (m == messages::kAlreadyTransferred) return 1;
    return 2;
}

TEST_F(SaveFixture, TwoProcessesSavingTheSameRowsMakeOneSlip) {
    // Built before the fork, so both processes hold the same rows and both plan to transfer them.
    const TransferSlip slip = s1();
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child opens its own session and leaves through _exit, which skips the fixture's
        // destructors and the rest of the test run; the parent still needs the folder.
        if (pid == 0) _exit(saveInChild(dataFolder, slip, settings));
        children.push_back(pid);
    }
    std::vector<int> codes;
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        codes.push_back(WEXITSTATUS(status));
    }
    // Either process may win, so the codes are sorted before they are compared.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(count("astacc"), 1);
    EXPECT_EQ(count("acc"), 2);
    // Two distinct pairs of asset and period show that both schedule rows got their entries, and
    // the voucher count above shows that they got them once.
    EXPECT_EQ(column("SELECT COUNT(DISTINCT astno || secno) FROM acc JOIN accitem USING (accno)"), strings{"2"});
    EXPECT_EQ(count("aspitem", "accmark = 1"), 2);
}

}  // namespace
}  // namespace orlex::accounting::testing
