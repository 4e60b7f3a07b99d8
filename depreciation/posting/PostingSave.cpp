// Posting and unposting as increments inside one transaction. A line posts its schedule
// row only while the row is open (depmark 0 -> 1 changing exactly one row), so a row is
// never posted by two slips; the plan counts and the asset's accumulated depreciation
// move by increments, so postings of other periods saved meanwhile are kept.
#include "depreciation/posting/PostingSave.h"

#include <cstdint>
#include <set>
#include <utility>

#include "platform/db/Cursor.h"
#include "platform/db/TableWrites.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {
namespace {

using db::FieldAssignment;
using db::Value;
using text::Decimal;

Value num(Decimal d) { return Value::numeric(d); }
Value num(int n) { return Value::numeric(Decimal(n)); }

std::string periodText(const std::string& astno, Decimal secno) {
    // Period 12 prints as "12" and 12.5 as "12.5". The leading newline puts each entry on its own
    // line under the message heading.
    const std::string period = secno.usedDecimals() == 0 ? secno.toString(0) : secno.toString(1);
    return "\n" + text::rtrim(astno) + " 期別 " + period;
}

// The periods a refusal names: the first few, then how many more, so that a refused
// month of hundreds of assets still fits its message.
class PeriodList {
public:
    void add(const std::string& astno, Decimal secno) {
        // The count rises even when the text no longer does, because text() needs the full number:
        // 13 entries show ten periods and then "其餘 3 筆".
        if (++count_ <= kShown) text_ += periodText(astno, secno);
    }
    bool empty() const { return count_ == 0; }
    std::string text() const {
        return count_ <= kShown ? text_ : text_ + "\n其餘 " + std::to_string(count_ - kShown) + " 筆";
    }

private:
    static constexpr long kShown = 10;
    std::string text_;
    long count_ = 0;
};

PostingResult failed(db::DbResult r) { return {PostingOutcome::Failed, {}, std::move(r)}; }
// A refusal carries a successful DbResult, since the database did not fail; callers have to look
// at the outcome, not at the result, to tell it from a finished save.
PostingResult refused(std::string message) { return {PostingOutcome::Refused, std::move(message), db::DbResult::success()}; }

// One line in the form the stage needs, used both for lines read back from asdpitem and for the
// lines about to be posted. Only the latter bring a record number; readStoredLines leaves itemRow
// at 0.
struct StoredLine {
    std::string astno;
    Decimal secno;
    Decimal depcost;
    std::int64_t itemRow = 0;  // the schedule row's record number when known
};

db::DbResult readStoredLines(db::DataSession& session, const std::string& tradeno, std::vector<StoredLine>& out) {
    db::Params p;
    p.set("tradeno", Value::character(text::rtrim(tradeno)));
    db::DbResult r;
    const std::string alias = "_asdep_stored";
    db::Cursor* c = session.query("SELECT astno, secno, depcost FROM asdpitem WHERE tradeno = :tradeno ORDER BY line_no", p,
                                  alias, &r);
    if (!c) return r;
    for (c->goTop(); !c->eof(); c->skip())
        out.push_back({c->value("astno").text(), c->value("secno").number(), c->value("depcost").number()});
    session.close(alias);
    return db::DbResult::success();
}

// The three rows of the staged lines moved by `sign` (+1 post, -1 unpost), one statement
// per table joined to the stage: the schedule rows flagged (when posting, only while
// open), the plans' counts and the assets' accumulated depreciation raised by the count
// and the sum of their lines. Rows that are gone change nothing.
constexpr const char* kStage = "_posting_lines";

// Puts the lines into the stage that moveStaged and unpostable work from, so it has to run before
// either of them. Asset numbers are right-trimmed here, as they are in the touched set and in the
// duplicate check.
db::DbResult stageLines(db::DataSession& session, const std::vector<StoredLine>& lines) {
    std::size_t at = 0;
    const db::WriteCount staged = db::stageRows(session, kStage, "aspitem", {"astno", "secno", "depcost"}, {"astno", "secno"},
                                                [&](std::vector<Value>& v, std::int64_t& rowId) {
                                                    if (at >= lines.size()) return false;
                                                    const StoredLine& line = lines[at++];
                                                    v = {Value::character(text::rtrim(line.astno)), num(line.secno), num(line.depcost)};
                                                    // A stored line hands over 0, which leaves astno and
                                                    // secno as the only things that identify its
                                                    // schedule row.
                                                    rowId = line.itemRow;
                                                    return true;
                                                });
    return staged.result;
}

// Removes the stage when the save or delete ends, after its transaction.
struct StageDropped {
    db::DataSession& session;
    ~StageDropped() { db::dropStage(session, kStage); }
};

// For three staged lines of 100 on one asset, posting adds 3 to donesec, takes 3 from nodosec and
// adds 300 to tdepcost; unposting applies the same amounts with the opposite sign. It runs in the
// caller's transaction, so an error between two of the updates is undone by the caller's rollback.
db::DbResult moveStaged(db::DataSession& session, int sign) {
    const std::string count = sign > 0 ? "count(*)" : "-count(*)";
    const std::string less = sign > 0 ? "-count(*)" : "count(*)";
    const db::WriteCount rows = db::updateFromStage(session, "aspitem", kStage, "_rid",
                                                    {db::StagedAssignment::set("depmark", num(sign > 0 ? 1 : 0))},
                                                    sign > 0 ? "depmark = 0" : "");
    if (!rows.ok()) return rows.result;
    // The counts and sums run over the staged lines, not over the schedule rows changed above.
    // When posting, unpostable must therefore have found nothing beforehand, or a line whose row
    // was not open would still raise the plan and the asset.
    const db::WriteCount plans = db::updateFromStage(
        session, "asprice", kStage, "astno", {db::StagedAssignment::add("donesec", count), db::StagedAssignment::add("nodosec", less)});
    if (!plans.ok()) return plans.result;
    const db::WriteCount assets = db::updateFromStage(session, "asset", kStage, "astno",
                                                      {db::StagedAssignment::add("tdepcost", sign > 0 ? "sum(s.depcost)" : "-sum(s.depcost)")});
    return assets.result;
}

// The staged lines that cannot be posted, in their order: a schedule row that is there
// but not open goes to `postedElsewhere`; a row, plan or asset that is gone to `missing`.
db::DbResult unpostable(db::DataSession& session, PeriodList& postedElsewhere, PeriodList& missing) {
    const std::string alias = "_posting_refused";
    db::DbResult r;
    // The LEFT JOIN keeps lines that have no schedule row, so that they can be reported as
    // missing. `taken` is true only for a line with a record number whose row has a depmark other
    // than 0; a line that is both taken and without its plan is listed once, as posted elsewhere.
    db::Cursor* c = session.query(std::string("SELECT s.astno AS astno, s.secno AS secno, s._rid > 0 AND i.depmark <> 0 AS taken FROM ") +
                                      kStage + " s LEFT JOIN aspitem i ON i._recno = s._rid WHERE s._rid = 0 OR i.depmark <> 0 "
                                      "OR NOT EXISTS (SELECT 1 FROM asprice p WHERE p.astno = s.astno) "
                                      "OR NOT EXISTS (SELECT 1 FROM asset a WHERE a.astno = s.astno) ORDER BY s._n",
                                  {}, alias, &r);
    if (!c) return r;
    for (c->goTop(); !c->eof(); c->skip())
        (c->value("taken").number() != Decimal(0) ? postedElsewhere : missing).add(c->value("astno").text(),
                                                                                   c->value("secno").number());
    session.close(alias);
    return db::DbResult::success();
}

// tabchk 0 while value remains (totcost − tdepcost > 0), else 1, over the given assets,
// a few hundred at a time.
db::DbResult applyOffBookRule(db::DataSession& session, const std::set<std::string>& assets) {
    constexpr std::size_t kChunk = 400;
    auto it = assets.begin();
    // An empty set skips the loop, so no statement with an empty IN list is ever built. With 1000
    // assets the passes take 400, 400 and 200, each with its own parameters starting again at a0.
    while (it != assets.end()) {
        db::Params p;
        std::string list;
        for (std::size_t n = 0; n < kChunk && it != assets.end(); ++n, ++it) {
            const std::string name = "a" + std::to_string(n);
            list += (list.empty() ? ":" : ", :") + name;
            p.set(name, Value::character(*it));
        }
        const std::string among = "astno IN (" + list + ")";
        // The two updates split the assets by the same difference and change neither of its
        // columns, so their order does not matter. They read tdepcost as it stands, which is why
        // callers run this after the postings have moved: a totcost of 1000 with tdepcost 1000
        // gives tabchk 1, with 900 it gives 0.
        const db::WriteCount w =
            db::updateWhere(session, "asset", {FieldAssignment::set("tabchk", num(0))}, among + " AND totcost - tdepcost > 0", p);
        if (!w.ok()) return w.result;
        const db::WriteCount z =
            db::updateWhere(session, "asset", {FieldAssignment::set("tabchk", num(1))}, among + " AND totcost - tdepcost <= 0", p);
        if (!z.ok()) return z.result;
    }
    return db::DbResult::success();
}

db::DbResult unpostStored(db::DataSession& session, const std::vector<StoredLine>& stored, std::set<std::string>& touched) {
    if (stored.empty()) return db::DbResult::success();
    if (auto r = stageLines(session, stored); !r) return r;
    if (auto r = moveStaged(session, -1); !r) return r;
    // Assets of the old lines are remembered even if the slip no longer names them, because their
    // accumulated depreciation has just dropped and the off-book rule has to look at them again.
    for (const StoredLine& line : stored) touched.insert(text::rtrim(line.astno));
    return db::DbResult::success();
}

db::DbResult deleteLines(db::DataSession& session, const std::string& tradeno) {
    db::Params p;
    p.set("tradeno", Value::character(text::rtrim(tradeno)));
    const std::string alias = "_asdep_lines";
    db::Cursor* lines = session.use("asdpitem", alias);
    if (!lines) return db::DbResult::failure(db::DbCode::Error, "asdpitem cannot be opened");
    const db::DbResult r = lines->deleteWhere("tradeno = :tradeno", p);
    session.close(alias);
    return r;
}

// The values stand in the order of kHeaderFields, and the two must be changed together. The slip
// number has to stay first, since the update of an existing header skips index 0.
std::vector<Value> headerValues(const PostingHeader& h) {
    return {Value::character(text::rtrim(h.tradeno)), Value::date(h.datadate), Value::date(h.bdate), Value::date(h.edate),
            Value::character(h.kindno), Value::character(h.deptno), Value::memo(h.remark), Value::character(h.monthno)};
}
const std::vector<std::string> kHeaderFields = {"tradeno", "datadate", "bdate", "edate", "kindno", "deptno", "remark", "monthno"};
// The row built in savePosting follows this order position by position; a field added or moved
// here needs the same change there.
const std::vector<std::string> kLineFields = {"line_no", "secno",   "astno",    "depmark", "tradeno", "astname",
                                              "unit",    "totcost", "restcost", "accdep",  "depcost"};

}  // namespace

PostingResult checkPostingLines(const std::vector<PostingLine>& lines) {
    std::set<std::pair<std::string, Decimal>> seen;
    std::set<std::pair<std::string, Decimal>> twice;
    PeriodList list;
    const std::vector<PostingLine> posted = linesToPost(lines);
    if (posted.empty()) return refused(postingmessages::kNothingToSave);
    for (const PostingLine& line : posted) {
        const auto key = std::make_pair(text::rtrim(line.astno), line.secno);
        // The second set keeps a period from being listed more than once: its second occurrence
        // enters `twice` and is reported, a third fails that insert and is passed over. Trailing
        // blanks in the asset number do not make two lines different.
        if (!seen.insert(key).second && twice.insert(key).second) list.add(line.astno, line.secno);
    }
    if (list.empty()) return {};
    return refused(postingmessages::kPostedTwice + list.text());
}

// The stored lines are unposted before the new ones are checked, which reopens the slip's own
// schedule rows; otherwise saving a slip again would be refused for the periods it holds itself.
// If a charge changes from 100 to 120 on an asset with tdepcost 500, the value goes to 400 and
// then to 520. The slip's own header and lines are written last.
PostingResult savePosting(db::DataSession& session, const PostingHeader& header, const std::vector<PostingLine>& lines,
                          bool isNew, const PostingSettings& settings) {
    // This needs only the lines in memory, so a slip refused here never opens a transaction.
    if (PostingResult twice = checkPostingLines(lines); !twice.done()) return twice;
    const std::vector<PostingLine> posted = linesToPost(lines);
    const std::string tradeno = text::rtrim(header.tradeno);

    // Declared before the guard and so destroyed after it: on every return path the stage is
    // dropped only once the transaction has ended.
    const StageDropped dropped{session};
    db::TransactionGuard tx(session);
    if (!tx.beginResult()) return failed(tx.beginResult());
    // Stays empty for a new slip, and unpostStored then returns without staging anything.
    std::vector<StoredLine> stored;
    if (!isNew)
        if (auto r = readStoredLines(session, tradeno, stored); !r) return failed(r);
    std::set<std::string> touched;
    if (auto r = unpostStored(session, stored, touched); !r) return failed(r);

    std::vector<StoredLine> toPost;
    for (const PostingLine& line : posted) toPost.push_back({line.astno, line.secno, line.depcost, line.itemRow});
    // Joined with the assets of the old lines, so the off-book rule covers both those that lost a
    // charge and those that gained one.
    for (const StoredLine& line : toPost) touched.insert(text::rtrim(line.astno));
    PeriodList postedElsewhere, missing;
    if (!toPost.empty()) {
        if (auto r = stageLines(session, toPost); !r) return failed(r);
        if (auto r = unpostable(session, postedElsewhere, missing); !r) return failed(r);
        // One refused line holds back the whole slip: nothing is posted unless both lists are
        // empty, and the tests below then turn the lists into the message.
        if (postedElsewhere.empty() && missing.empty())
            if (auto r = moveStaged(session, +1); !r) return failed(r);
    }
    // Leaving returns through the guard's rollback: nothing of the save stays.
    if (!postedElsewhere.empty()) return refused(postingmessages::kPostedTwice + postedElsewhere.text());
    // When both lists have entries, only the periods posted elsewhere are reported, because that
    // test comes first.
    if (!missing.empty()) return refused(postingmessages::kMissingRows + missing.text());
    if (settings.offBookAtZero)
        if (auto r = applyOffBookRule(session, touched); !r) return failed(r);

    if (isNew) {
        const db::WriteCount h = db::insertRows(session, "asdep", kHeaderFields, std::vector<std::vector<Value>>{headerValues(header)});
        if (!h.ok()) return failed(h.result);
    } else {
        std::vector<FieldAssignment> sets;
        const std::vector<Value> values = headerValues(header);
        // Starts at 1 to leave out tradeno, which is the key in the WHERE clause and does not
        // change.
        for (std::size_t i = 1; i < kHeaderFields.size(); ++i) sets.push_back(FieldAssignment::set(kHeaderFields[i], values[i]));
        db::Params p;
        p.set("tradeno", Value::character(tradeno));
        const db::WriteCount h = db::updateWhere(session, "asdep", sets, "tradeno = :tradeno", p);
        if (!h.ok()) return failed(h.result);
        // No header row matched, for instance because the slip was deleted in the meantime.
        // Failing here also rolls back the unposting and posting done above, so no postings remain
        // without a slip.
        if (h.rows != 1) return failed(db::DbResult::failure(db::DbCode::Conflict, "asdep " + tradeno + " is gone"));
        // The lines are replaced as a whole, so those dropped or unticked since the last save
        // disappear. This must come after readStoredLines, which needs the old lines to know what
        // to take back.
        if (auto r = deleteLines(session, tradeno); !r) return failed(r);
    }
    std::size_t at = 0;
    const db::WriteCount l = db::insertRows(session, "asdpitem", kLineFields, [&](std::vector<Value>& row) {
        if (at >= posted.size()) return false;
        const PostingLine& line = posted[at++];
        // Only ticked lines reach this point, so depmark is written as 1. The trimmed slip number
        // is used, the same form that readStoredLines and deleteLines search by.
        row = {num(line.line_no), num(line.secno),    Value::character(line.astno), num(1),
               Value::character(tradeno), Value::character(line.astname), Value::character(line.unit),
               num(line.totcost), num(line.restcost), num(line.accdep), num(line.depcost)};
        return true;
    });
    if (!l.ok()) return failed(l.result);
    if (auto r = tx.commit(); !r) return failed(r);
    return {};
}

// Takes the charges back before deleting anything, because the stored lines are what tells which
// schedule rows and amounts to reverse. Every return before the commit leaves the slip and its
// postings as they were.
PostingResult deletePosting(db::DataSession& session, const std::string& tradeno, const PostingSettings& settings) {
    const StageDropped dropped{session};
    db::TransactionGuard tx(session);
    if (!tx.beginResult()) return failed(tx.beginResult());
    std::vector<StoredLine> stored;
    if (auto r = readStoredLines(session, tradeno, stored); !r) return failed(r);
    std::set<std::string> touched;
    if (auto r = unpostStored(session, stored, touched); !r) return failed(r);
    // Deleting can bring an asset back on the books: with totcost 1000 and tdepcost 1000, taking
    // back a charge of 100 leaves 900, and tabchk goes from 1 to 0.
    if (settings.offBookAtZero)
        if (auto r = applyOffBookRule(session, touched); !r) return failed(r);
    const std::string alias = "_asdep_head";
    db::Cursor* head = session.use("asdep", alias);
    if (!head) return failed(db::DbResult::failure(db::DbCode::Error, "asdep cannot be opened"));
    db::Params p;
    p.set("tradeno", Value::character(text::rtrim(tradeno)));
    const db::DbResult gone = head->deleteWhere("tradeno = :tradeno", p);
    // Closed before the result is tested, so that a failed delete does not leave the cursor open
    // under its alias.
    session.close(alias);
    if (!gone) return failed(gone);
    if (auto r = deleteLines(session, tradeno); !r) return failed(r);
    if (auto r = tx.commit(); !r) return failed(r);
    return {};
}

}  // namespace orlex::depreciation
