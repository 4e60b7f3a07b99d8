// Lending lines, the line a return books on, and the increments of a save or delete.
#include "tracking/ReturnBooking.h"

#include <map>

#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/StringFunctions.h"

namespace orlex::tracking {

namespace {

using text::Decimal;

// Runs a query into a temporary cursor, hands each row to `row` and closes it again,
// the caller's selected work area kept.
template <class F>
db::DbResult eachRow(db::DataSession& session, const std::string& sql, const db::Params& params, F&& row) {
    // All calls share one alias, so a row callback must not start another eachRow. The readers
    // below therefore collect their rows into a vector first and query further only after the
    // cursor is closed.
    const std::string remembered = session.selectedAlias();
    db::DbResult result = db::DbResult::success();
    const std::string alias = "_trkbook";
    // A failed query gives no cursor; its error is then in result, and there is nothing to close.
    if (db::Cursor* c = session.query(sql, params, alias, &result)) {
        for (c->goTop(); !c->eof(); c->skip()) row(*c);
        session.close(alias);
    }
    if (!remembered.empty()) session.select(remembered);
    return result;
}

// Holds the fields lendingOf reads, for both queries on lending lines; the trailing blank lets a
// WHERE clause follow directly.
constexpr const char* kLendingColumns =
    "SELECT _recno, pkno, astno, line_no, tradeqty, shipqty, lendname FROM as_broitem ";

LendingLine lendingOf(const db::Cursor& c) {
    LendingLine l;
    l.recno = c.recno();
    l.pkno = std::int32_t(c.value("pkno").number().toLongLong());
    l.astno = text::rtrim(c.value("astno").text());
    l.lineNo = c.value("line_no").number();
    l.tradeqty = c.value("tradeqty").number();
    l.shipqty = c.value("shipqty").number();
    l.lendname = text::rtrim(c.value("lendname").text());
    return l;
}

// The lines of one lending slip and asset, first the one placed first on the slip.
std::vector<LendingLine> linesOfAsset(db::DataSession& session, const std::string& broutno, const std::string& astno) {
    // The order by line_no and then _recno is what makes front() the first line on the slip for
    // the callers.
    std::vector<LendingLine> lines;
    db::Params p;
    p.set("b", db::Value::character(text::rtrim(broutno)));
    p.set("a", db::Value::character(text::rtrim(astno)));
    eachRow(session, std::string(kLendingColumns) + "WHERE broutno = :b AND astno = :a ORDER BY line_no, _recno", p,
            [&](const db::Cursor& c) { lines.push_back(lendingOf(c)); });
    return lines;
}

std::vector<ReturnLine> storedLines(db::DataSession& session, const std::string& bkinno) {
    std::vector<ReturnLine> lines;
    // A blank return number has no stored lines, so there is nothing to take back for it.
    if (text::rtrim(bkinno).empty()) return lines;
    db::Params p;
    p.set("k", db::Value::character(text::rtrim(bkinno)));
    eachRow(session, "SELECT line_no, astno, tradeqty, broutno, bpkno FROM as_bkiitem WHERE bkinno = :k ORDER BY line_no", p,
            [&](const db::Cursor& c) {
                ReturnLine l;
                l.lineNo = c.value("line_no").number();
                l.astno = text::rtrim(c.value("astno").text());
                l.tradeqty = c.value("tradeqty").number();
                l.broutno = text::rtrim(c.value("broutno").text());
                l.bpkno = std::int32_t(c.value("bpkno").number().toLongLong());
                lines.push_back(l);
            });
    return lines;
}

// The line a stored return line booked on: its bpkno's line, or the first of its asset.
std::optional<LendingLine> bookedOn(db::DataSession& session, const ReturnLine& stored) {
    const std::vector<LendingLine> lines = linesOfAsset(session, stored.broutno, stored.astno);
    if (lines.empty()) return std::nullopt;
    // Zero means that the return line names no particular lending line. A number that matches none
    // gives nullopt and does not fall back to the first line.
    if (stored.bpkno == 0) return lines.front();
    for (const LendingLine& l : lines)
        if (l.pkno == stored.bpkno) return l;
    return std::nullopt;
}

struct Movement {
    LendingLine line;
    // Positive when more is returned than before, negative when a return is taken back.
    Decimal delta;
    std::vector<std::string> onIt;  // the current return lines that book on it
};

// Net movement of every lending line the stored and the current lines book on.
std::map<std::int64_t, Movement> movements(db::DataSession& session, const std::string& bkinno,
                                           const std::vector<ReturnLine>& lines) {
    // Keyed by the record of the lending line, so that several return lines on it add up. Stored
    // quantities are subtracted and current ones added: a return changed from 3 to 5 gives -3 + 5
    // = 2, and one moved to another lending line gives -3 there and +5 here.
    std::map<std::int64_t, Movement> moves;
    for (const ReturnLine& stored : storedLines(session, bkinno)) {
        if (stored.tradeqty == Decimal()) continue;
        if (const auto l = bookedOn(session, stored)) {
            // try_emplace leaves an existing entry as it is, so quantities already summed for this
            // line are kept.
            Movement& m = moves.try_emplace(l->recno, Movement{*l, Decimal(), {}}).first->second;
            m.delta = m.delta - stored.tradeqty;
        }
    }
    for (const ReturnLine& line : lines) {
        if (line.tradeqty == Decimal()) continue;
        const std::vector<LendingLine> all = linesOfAsset(session, line.broutno, line.astno);
        std::optional<LendingLine> target;
        for (const LendingLine& l : all)
            if (line.bpkno != 0 && l.pkno == line.bpkno) target = l;
        if (!target && !all.empty() && line.bpkno == 0) target = all.front();
        // A line that matches no lending line causes no movement and is not reported.
        if (!target) continue;
        Movement& m = moves.try_emplace(target->recno, Movement{*target, Decimal(), {}}).first->second;
        m.delta = m.delta + line.tradeqty;
        m.onIt.push_back("項次 " + line.lineNo.toString(0) + " " + line.astno);
    }
    return moves;
}

BookingResult overReturns(const std::map<std::int64_t, Movement>& moves) {
    BookingResult r;
    for (const auto& [recno, m] : moves) {
        // Only an increase can be refused. With 10 lent, 8 returned and 3 of those from this slip,
        // a change to 5 gives 8 + 2 = 10 and passes, while a change to 6 gives 11 and reports
        // every current line booked on it.
        if (m.delta > Decimal() && m.line.shipqty + m.delta > m.line.tradeqty)
            r.overReturned.insert(r.overReturned.end(), m.onIt.begin(), m.onIt.end());
    }
    return r;
}

}  // namespace

std::vector<LendingLine> lendingLines(db::DataSession& session, const std::string& broutno) {
    std::vector<LendingLine> lines;
    db::Params p;
    p.set("b", db::Value::character(text::rtrim(broutno)));
    eachRow(session, std::string(kLendingColumns) + "WHERE broutno = :b ORDER BY line_no, _recno", p,
            [&](const db::Cursor& c) { lines.push_back(lendingOf(c)); });
    return lines;
}

// Wraps the keys in a ReturnLine so that the lookup follows the same rule as the booking itself.
std::optional<LendingLine> bookedLine(db::DataSession& session, const std::string& broutno, const std::string& astno,
                                      std::int32_t bpkno) {
    ReturnLine line;
    line.broutno = broutno;
    line.astno = astno;
    line.bpkno = bpkno;
    return bookedOn(session, line);
}

// Adds up what the stored slip has booked on one lending line, with each stored line resolved by
// bookedOn, so lines without a bpkno count as well.
text::Decimal storedReturns(db::DataSession& session, const std::string& bkinno, std::int64_t lendingRecno) {
    Decimal sum;
    for (const ReturnLine& stored : storedLines(session, bkinno))
        if (const auto l = bookedOn(session, stored); l && l->recno == lendingRecno) sum = sum + stored.tradeqty;
    return sum;
}

// Chooses the lending line in three steps: the one bpkno names, else the first with something left
// to return, else the first of the asset. Unlike bookedOn, a bpkno without a match goes on to the
// next step.
std::optional<LendingLine> lendingLineFor(db::DataSession& session, const std::string& bkinno, const std::string& broutno,
                                          const std::string& astno, std::int32_t bpkno) {
    const std::vector<LendingLine> lines = linesOfAsset(session, broutno, astno);
    if (lines.empty()) return std::nullopt;
    if (bpkno != 0)
        for (const LendingLine& l : lines)
            if (l.pkno == bpkno) return l;
    // The slip's own stored returns count as still open, because saving it again takes them back
    // first. A line with 0 outstanding on which this slip booked 2 can thus be chosen again.
    for (const LendingLine& l : lines)
        if (l.outstanding() + storedReturns(session, bkinno, l.recno) > Decimal()) return l;
    return lines.front();
}

// Runs the same test as rebookReturns but writes nothing.
BookingResult checkReturns(db::DataSession& session, const std::string& bkinno, const std::vector<ReturnLine>& lines) {
    return overReturns(movements(session, bkinno, lines));
}

// Must run while the stored lines still hold the old state, since the movements are the difference
// from them. With an empty list everything stored is taken back, as a delete needs. All lines are
// checked before the first write; no transaction is opened here, so undoing earlier increments
// after a failure is up to the caller.
BookingResult rebookReturns(db::DataSession& session, const std::string& bkinno, const std::vector<ReturnLine>& lines) {
    const std::map<std::int64_t, Movement> moves = movements(session, bkinno, lines);
    BookingResult r = overReturns(moves);
    if (!r.ok()) return r;
    for (const auto& [recno, m] : moves) {
        if (m.delta == Decimal()) continue;
        db::Params p;
        p.set("r", db::Value::integer(std::int32_t(recno)));
        // Adds the difference to the stored value instead of writing a total worked out earlier,
        // so a change made to shipqty in between is not overwritten.
        const db::WriteCount w =
            db::updateWhere(session, "as_broitem", {db::FieldAssignment::add("shipqty", db::Value::numeric(m.delta))}, "rowid = :r", p);
        if (!w.ok()) {
            r.result = w.result;
            return r;
        }
        // No row updated means the lending line has disappeared since it was read, which is
        // reported as a conflict.
        if (w.rows != 1) {
            r.result = db::DbResult::failure(db::DbCode::Conflict, "as_broitem: a lending line was removed meanwhile");
            return r;
        }
    }
    return r;
}

}  // namespace orlex::tracking
