// The booking of a return slip onto the lines of its lending slip. A return line books on
// one lending line: the one its `bpkno` names (a line of the same lending slip and asset),
// else the first line of that slip and asset in stored order. Saving a return slip takes
// back what its stored lines booked and books what it now holds; deleting takes back.
// Both move `shipqty` only by increments inside the caller's transaction, so returns
// saved at the same time on other workstations are kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/DbResult.h"
#include "platform/text/Decimal.h"

namespace orlex::db { class DataSession; }

namespace orlex::tracking {

// One line of a lending slip as stored.
struct LendingLine {
    std::int64_t recno = 0;  // the row of as_broitem
    std::int32_t pkno = 0;
    std::string astno;
    text::Decimal lineNo;
    text::Decimal tradeqty;  // lent
    text::Decimal shipqty;   // returned so far, every return slip counted
    std::string lendname;
    text::Decimal outstanding() const { return tradeqty - shipqty; }
};

// One return line as the booking sees it.
struct ReturnLine {
    text::Decimal lineNo;
    std::string astno;
    text::Decimal tradeqty;  // returned
    std::string broutno;
    std::int32_t bpkno = 0;  // the lending line's key; 0: the first line of the asset
};

// The stored lines of a lending slip, in `line_no` order.
std::vector<LendingLine> lendingLines(db::DataSession& session, const std::string& broutno);

// The lending line a return line of slip `bkinno` books on: the line `bpkno` names when it
// is a line of that lending slip and asset; else the first line of the slip and asset
// that is still outstanding (this return slip's own stored returns counted as available),
// else the first of them. Nothing when the lending slip holds no line of the asset.
std::optional<LendingLine> lendingLineFor(db::DataSession& session, const std::string& bkinno,
                                          const std::string& broutno, const std::string& astno, std::int32_t bpkno);

// The lending line a stored return line books on: the line `bpkno` names, or (0) the
// first line of the lending slip and asset; nothing when there is none.
std::optional<LendingLine> bookedLine(db::DataSession& session, const std::string& broutno, const std::string& astno,
                                      std::int32_t bpkno);

// What this return slip's stored lines booked on one lending line.
text::Decimal storedReturns(db::DataSession& session, const std::string& bkinno, std::int64_t lendingRecno);

struct BookingResult {
    db::DbResult result = db::DbResult::success();
    // Return lines that would take their lending line past its lent quantity ("項次 1 A001").
    std::vector<std::string> overReturned;
    bool ok() const { return result.ok() && overReturned.empty(); }
};

// Checks that the return slip `bkinno`, holding `lines` instead of what it stores, takes
// no lending line past its lent quantity. Writes nothing.
BookingResult checkReturns(db::DataSession& session, const std::string& bkinno, const std::vector<ReturnLine>& lines);

// Inside an open transaction, before the slip's lines are written: takes back what the
// stored lines of `bkinno` booked and books `lines` (empty for a delete), refusing an
// over-return. On failure the caller rolls back.
BookingResult rebookReturns(db::DataSession& session, const std::string& bkinno, const std::vector<ReturnLine>& lines);

}  // namespace orlex::tracking
