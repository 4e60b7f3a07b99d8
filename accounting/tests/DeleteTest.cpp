// Deleting a transfer: marks cleared, the slip removed, the ledger and registers kept, the
// slip to stand on, a vanished schedule row reported and the delete carried on.
#include "accounting/tests/SaveFixture.h"

#include "accounting/TransferDeleter.h"
#include "accounting/TransferMessages.h"

namespace orlex::accounting::testing {
namespace {

using strings = std::vector<std::string>;
using db::FaultInjection;

// Builds on the slip fixture; the tests save a slip first and then delete it by number.
class DeleteTest : public SaveFixture {
protected:
    // Uses a new deleter for each call and records the question before answering, so a test can
    // check both what was asked and that nothing was asked.
    DeleteResult remove(const std::string& number, bool yes = true) {
        return TransferDeleter(*session).remove(number, [this, yes](std::string_view q) {
            questions.emplace_back(q);
            return yes;
        });
    }
};

TEST_F(DeleteTest, ClearsTheMarksKeepsTheLedgerAndNumbersGoOn) {
    ASSERT_EQ(save(s1()).status, TransferStatus::Done);
    const std::string saved = snapshot();
    // The user answers no: the question has been put once, and tables, marks and registers stay as
    // the save left them.
    DeleteResult r = remove("T24030008", false);
    EXPECT_EQ(r.status, TransferStatus::Refused);
    EXPECT_EQ(questions, strings{std::string(messages::kDeleteQuestion)});
    EXPECT_EQ(snapshot(), saved);

    r = remove("T24030008");
    ASSERT_EQ(r.status, TransferStatus::Done);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.standOn, "");
    // Slip, slip rows and slip entries are at 0, while the 2 vouchers and 4 ledger lines remain.
    // Both marks are back to 0, and the registers still hold the last numbers given out.
    EXPECT_EQ(snapshot(), "0/0/0/2/4/00 as:24030008 ga:2024031502");
    EXPECT_EQ(column("SELECT depdate FROM aspitem ORDER BY astno"), (strings{"2024/03/31", "2024/03/31"}));

    // The same rows transfer again, with new numbers; the old vouchers stay.
    const SaveResult again = save(s1());
    ASSERT_EQ(again.status, TransferStatus::Done);
    // The register was not turned back by the delete, so 24030008 is followed by T24030009 and the
    // deleted number is not given out again.
    EXPECT_EQ(again.standOn, "T24030009");
    EXPECT_EQ(column("SELECT accno FROM acc ORDER BY accno"),
              (strings{"2024031501", "2024031502", "2024031503", "2024031504"}));
    EXPECT_EQ(count("aspitem", "accmark = 1"), 2);
}

TEST_F(DeleteTest, StandsOnTheFollowingSlipOrTheLast) {
    addScheduleRow("A0001", 2, "1000", day(2024, 4, 30));
    addScheduleRow("A0001", 3, "1000", day(2024, 5, 31));
    ASSERT_EQ(save(built({loaded("A0001", 1, "1000", day(2024, 3, 31), 1)})).standOn, "T24030008");
    ASSERT_EQ(save(built({loaded("A0001", 2, "1000", day(2024, 4, 30), 1)})).standOn, "T24030009");
    ASSERT_EQ(save(built({loaded("A0001", 3, "1000", day(2024, 5, 31), 1)})).standOn, "T24030010");
    // The slip after the deleted one is chosen. Once T24030010 is deleted as well, nothing follows
    // it and the last remaining slip, T24030008, is used.
    EXPECT_EQ(remove("T24030009").standOn, "T24030010");
    EXPECT_EQ(remove("T24030010").standOn, "T24030008");
    // No slip: nothing asked, nothing changed.
    questions.clear();
    EXPECT_EQ(remove("T24039999").status, TransferStatus::Refused);
    EXPECT_EQ(remove("").status, TransferStatus::Refused);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(count("astacc"), 1);
}

TEST_F(DeleteTest, AFailedWriteRemovesNothingAndClearsNoMark) {
    ASSERT_EQ(save(s1()).status, TransferStatus::Done);
    const std::string saved = snapshot();
    // The first write, the fourth write and the commit fail in turn; each round needs the slip
    // intact, which the snapshot at its end confirms.
    for (const FaultInjection& fault : {FaultInjection{1, false}, FaultInjection{4, false}, FaultInjection{0, true}}) {
        session->setFaultInjection(fault);
        const DeleteResult r = remove("T24030008");
        session->setFaultInjection({});
        EXPECT_EQ(r.status, TransferStatus::Failed);
        EXPECT_EQ(r.messages, strings{std::string(messages::kSaveFailed)});
        // After a failure the form stays on the slip it tried to delete.
        EXPECT_EQ(r.standOn, "T24030008");
        EXPECT_EQ(snapshot(), saved);
    }
}

TEST_F(DeleteTest, AVanishedScheduleRowIsReportedAndTheDeleteGoesOn) {
    ASSERT_EQ(save(s1()).status, TransferStatus::Done);
    // The schedule row is deleted behind the slip's back, so the mark to be cleared no longer has
    // a row.
    expectOk(session->use("aspitem", "_gone")->deleteWhere("astno = 'A0002'"));
    session->close("_gone");
    const DeleteResult r = remove("T24030008");
    ASSERT_EQ(r.status, TransferStatus::Done);
    // The message names the row by asset code, # and the period as text, here period 1 of A0002.
    EXPECT_EQ(r.messages, strings{std::string(messages::kRowMissingBefore) + "A0002#  1.0" +
                                  std::string(messages::kRowMissingOnDelete)});
    // One mark digit is left, that of A0001, and it was still cleared.
    EXPECT_EQ(snapshot(), "0/0/0/2/4/0 as:24030008 ga:2024031502");
}

}  // namespace
}  // namespace orlex::accounting::testing
