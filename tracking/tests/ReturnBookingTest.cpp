// The booking of returns over real containers: the line a return books on, re-saves and
// deletes that take back what was stored, over-returns refused, two sessions that both
// count, and the custodian look-up.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "data/Containers.h"
#include "platform/db/Container.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "tracking/ReturnBooking.h"
#include "tracking/TrackingLookups.h"

namespace orlex::tracking {
namespace {

using db::Value;
using text::Decimal;

// Builds the containers in a temporary folder, stores one lending slip and books returns against
// its lines. The save helper calls rebookReturns and then stores the return lines in one
// transaction, so a refusal or a failed write undoes both. Results are mostly compared as the
// shipped quantities of the slip's three lines, written as "2 1 0". Tests that need a second user
// attach another session to the same folder.
class ReturnBookingTest : public ::testing::Test {
protected:
    ReturnBookingTest() {
        folder = std::filesystem::path(dir.path().toStdString()) / "data";
        std::filesystem::create_directories(folder);
        for (const db::ContainerDef& def : {data::asContainer(), data::stContainer(), data::gaContainer(), data::sgContainer()}) {
            std::string error;
            EXPECT_TRUE(db::buildContainer(folder, def, {}, &error)) << error;
        }
        // The containers must exist on disk before a session can attach them, and lend needs them
        // attached.
        attach(session);
        // Lending slip B1: A001 on two lines (5 and 4), A002 once (2).
        lend("B1", 1, "A001", 5);
        lend("B1", 2, "A002", 2);
        lend("B1", 3, "A001", 4);
    }
    void attach(db::DataSession& s) {
        for (const char* name : {"as", "st", "ga", "sg"}) EXPECT_TRUE(s.attachContainer(folder, name).ok());
    }
    // pkno also serves as line_no, so in this slip the key and the line number are the same.
    void lend(const char* broutno, int pkno, const char* astno, int qty) {
        ASSERT_TRUE(db::insertRows(session, "as_broitem", {"broutno", "pkno", "line_no", "astno", "tradeqty"},
                                   {{Value::character(broutno), Value::integer(pkno), Value::numeric(pkno),
                                     Value::character(astno), Value::numeric(qty)}})
                        .ok());
    }
    // Stores a return slip's lines as the form would, after booking them.
    bool save(db::DataSession& s, const std::string& bkinno, const std::vector<ReturnLine>& lines,
              BookingResult* booking = nullptr) {
        // Each return before the commit leaves the transaction uncommitted, so the guard takes
        // back what was written up to then.
        db::TransactionGuard tx(s);
        // Booking has to come first: it takes back what the slip's stored lines had booked, and
        // the update below cuts those lines off from the slip.
        const BookingResult r = rebookReturns(s, bkinno, lines);
        if (booking) *booking = r;
        if (!r.ok()) return false;
        db::Params p;
        p.set("k", Value::character(bkinno));
        // Old lines are not deleted but lose their slip number. With an empty list of new lines
        // this amounts to deleting the slip's lines.
        if (!db::updateWhere(s, "as_bkiitem", {db::FieldAssignment::set("bkinno", Value::character(""))}, "bkinno = :k", p).ok())
            return false;
        // bpkno is stored as given, even when it is 0, so a later save has to find the lending
        // line by its asset again.
        for (const ReturnLine& l : lines)
            if (!db::insertRows(s, "as_bkiitem", {"bkinno", "line_no", "astno", "tradeqty", "broutno", "bpkno"},
                                {{Value::character(bkinno), Value::numeric(l.lineNo), Value::character(l.astno),
                                  Value::numeric(l.tradeqty), Value::character(l.broutno), Value::integer(l.bpkno)}})
                     .ok())
                return false;
        return tx.commit().ok();
    }
    // A bpkno of 0 means that no lending line is named and the asset number decides.
    static ReturnLine line(int no, const char* astno, int qty, int bpkno = 0, const char* broutno = "B1") {
        return {Decimal(no), astno, Decimal(qty), broutno, bpkno};
    }
    std::string shipped() {
        std::string out;
        for (const LendingLine& l : lendingLines(session, "B1")) out += (out.empty() ? "" : " ") + l.shipqty.toString(0);
        return out;
    }

    // Declared before the session and so destroyed after it: the folder is removed only when the
    // session is gone.
    QTemporaryDir dir;
    std::filesystem::path folder;
    db::DataSession session;
};

TEST_F(ReturnBookingTest, ResavesAndDeletesTakeBackWhatWasStored) {
    ASSERT_TRUE(save(session, "R1", {line(1, "A001", 2, 1), line(2, "A002", 1)}));
    EXPECT_EQ(shipped(), "2 1 0");
    // Unchanged re-save: nothing moves.
    ASSERT_TRUE(save(session, "R1", {line(1, "A001", 2, 1), line(2, "A002", 1)}));
    EXPECT_EQ(shipped(), "2 1 0");
    // The second line of A001 named by its key.
    ASSERT_TRUE(save(session, "R2", {line(1, "A001", 4, 3)}));
    EXPECT_EQ(shipped(), "2 1 4");
    // A stored line without key books on the first line of its asset.
    ASSERT_TRUE(save(session, "R3", {line(1, "A001", 1)}));
    EXPECT_EQ(shipped(), "3 1 4");
    // Delete: everything R1 booked comes off.
    ASSERT_TRUE(save(session, "R1", {}));
    // R1's 2 and 1 come off, 3 - 2 = 1 and 1 - 1 = 0, while the bookings of R2 and R3 stay.
    EXPECT_EQ(shipped(), "1 0 4");
    // A line of an asset the lending slip does not hold books nothing.
    ASSERT_TRUE(save(session, "R4", {line(1, "A009", 3)}));
    EXPECT_EQ(shipped(), "1 0 4");
}

TEST_F(ReturnBookingTest, OverReturnsAreRefusedWithOwnReturnsAvailable) {
    ASSERT_TRUE(save(session, "R1", {line(1, "A001", 4, 1)}));
    BookingResult r;
    EXPECT_FALSE(save(session, "R2", {line(1, "A001", 2, 1), line(2, "A002", 2)}, &r));
    EXPECT_EQ(r.overReturned, std::vector<std::string>{"項次 1 A001"});
    EXPECT_EQ(shipped(), "4 0 0") << "a refused booking writes nothing";
    // R1's own 4 counts as available: it may return all 5.
    EXPECT_TRUE(checkReturns(session, "R1", {line(1, "A001", 5, 1)}).ok());
    EXPECT_FALSE(checkReturns(session, "R1", {line(1, "A001", 6, 1)}).ok());
}

TEST_F(ReturnBookingTest, TheLineForAnAssetIsTheFirstStillOutstanding) {
    EXPECT_EQ(lendingLineFor(session, "R1", "B1", "A001", 0)->pkno, 1);
    ASSERT_TRUE(save(session, "R1", {line(1, "A001", 5, 1)}));
    EXPECT_EQ(lendingLineFor(session, "R2", "B1", "A001", 0)->pkno, 3) << "the first line is back in full";
    EXPECT_EQ(lendingLineFor(session, "R1", "B1", "A001", 0)->pkno, 1) << "its own returns count as available";
    // A named key is taken as it stands, while the 0 above leaves the choice to the look-up.
    EXPECT_EQ(lendingLineFor(session, "R2", "B1", "A001", 3)->pkno, 3);
    EXPECT_FALSE(lendingLineFor(session, "R2", "B1", "A009", 0));
    // The stored quantity is looked up by the record number of the lending line, not by its pkno.
    EXPECT_EQ(storedReturns(session, "R1", lendingLineFor(session, "R1", "B1", "A001", 1)->recno), Decimal(5));
}

TEST_F(ReturnBookingTest, TwoSessionsReturningAgainstOneLineBothCount) {
    db::DataSession other;
    attach(other);
    // Both read the line before either books.
    EXPECT_TRUE(checkReturns(session, "R1", {line(1, "A002", 1, 2)}).ok());
    EXPECT_TRUE(checkReturns(other, "R2", {line(1, "A002", 1, 2)}).ok());
    ASSERT_TRUE(save(session, "R1", {line(1, "A002", 1, 2)}));
    // The second session adds to the quantity as it now stands, 1 + 1 = 2. Building on what it
    // read before the first save would end at 1.
    ASSERT_TRUE(save(other, "R2", {line(1, "A002", 1, 2)}));
    EXPECT_EQ(shipped(), "0 2 0");
}

TEST_F(ReturnBookingTest, AFailingWriteLeavesTheLendingLinesAsBefore) {
    ASSERT_TRUE(save(session, "R1", {line(1, "A001", 2, 1)}));
    db::FaultInjection faults;
    // The save gets past its first write and fails on the second, so there is something to undo.
    // Carried through, it would have given "1 2 0".
    faults.failWriteNumber = 2;
    session.setFaultInjection(faults);
    EXPECT_FALSE(save(session, "R1", {line(1, "A001", 1, 1), line(2, "A002", 2)}));
    session.setFaultInjection({});
    EXPECT_EQ(shipped(), "2 0 0");
}

TEST_F(ReturnBookingTest, CustodianNameOfAnAsset) {
    ASSERT_TRUE(db::insertRows(session, "keeper", {"keeperno", "keepname"}, {{Value::character("K1"), Value::character("王大明")}}).ok());
    // The three assets cover the cases of the look-up from asset to keeper: a custodian on file, a
    // number without a keeper row, and a blank number.
    ASSERT_TRUE(db::insertRows(session, "asset", {"astno", "keeperno"},
                               {{Value::character("A001"), Value::character("K1")}, {Value::character("A002"), Value::character("K9")},
                                {Value::character("A003"), Value::character("")}})
                    .ok());
    EXPECT_EQ(getkpname(session, "A001"), "王大明");
    EXPECT_EQ(getkpname(session, "A002"), "") << "custodian without keeper row";
    EXPECT_EQ(getkpname(session, "A003"), "");
    EXPECT_EQ(getkpname(session, "A999"), "") << "no such asset";
}

}  // namespace
}  // namespace orlex::tracking
