// Posting and unposting as increments inside one transaction. A line posts its schedule
// row only while the row is open (depmark 0 -> 1 changing exactly one row), so a row is
// never posted by two slips; the plan counts and the asset's accumulated depreciation
// move by increments, so postings of other periods saved meanwhile are kept.
#include "depreciation/posting/PostingSave.h"

#include <functional>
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

db::Params rowKey(const std::string& astno, Decimal secno) {
    db::Params p;
    p.set("astno", Value::character(text::rtrim(astno)));
    p.set("secno", num(secno));
    return p;
}

std::string periodText(const std::string& astno, Decimal secno) {
    const std::string period = secno.usedDecimals() == 0 ? secno.toString(0) : secno.toString(1);
    return "\n" + text::rtrim(astno) + " 期別 " + period;
}

// The periods a refusal names: the first few, then how many more, so that a refused
// month of hundreds of assets still fits its message.
class PeriodList {
public:
    void add(const std::string& astno, Decimal secno) {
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
PostingResult refused(std::string message) { return {PostingOutcome::Refused, std::move(message), db::DbResult::success()}; }

struct StoredLine {
    std::string astno;
    Decimal secno;
    Decimal depcost;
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

// The three rows of each line moved by `sign` (+1 post, -1 unpost), one prepared
// statement per table: the schedule row flagged (when posting, only while open), the plan
// counts and the asset's accumulated depreciation raised by increments. Rows that are gone
// change nothing; `found` tells, per line, how many rows each table changed.
struct Moved {
    std::vector<long> rows, plans, assets;
};

db::DbResult moveLines(db::DataSession& session, const std::vector<StoredLine>& lines, int sign, Moved& found) {
    if (lines.empty()) return db::DbResult::success();
    const auto keyed = [&](const std::function<std::vector<Value>(const StoredLine&)>& values) {
        return [&lines, values, at = std::size_t(0)](std::vector<Value>& v, db::Params& p) mutable {
            if (at >= lines.size()) return false;
            const StoredLine& line = lines[at++];
            v = values(line);
            p.set("astno", Value::character(text::rtrim(line.astno)));
            p.set("secno", num(line.secno));
            return true;
        };
    };
    const db::WriteCount rows =
        db::updateEach(session, "aspitem", {FieldAssignment::set("depmark", {})},
                       sign > 0 ? "astno = :astno AND secno = :secno AND depmark = 0" : "astno = :astno AND secno = :secno",
                       keyed([sign](const StoredLine&) { return std::vector<Value>{num(sign > 0 ? 1 : 0)}; }), &found.rows);
    if (!rows.ok()) return rows.result;
    const db::WriteCount plans = db::updateEach(
        session, "asprice", {FieldAssignment::add("donesec", {}), FieldAssignment::add("nodosec", {})}, "astno = :astno",
        keyed([sign](const StoredLine&) { return std::vector<Value>{num(sign), num(-sign)}; }), &found.plans);
    if (!plans.ok()) return plans.result;
    const db::WriteCount assets = db::updateEach(
        session, "asset", {FieldAssignment::add("tdepcost", {})}, "astno = :astno",
        keyed([sign](const StoredLine& l) { return std::vector<Value>{num(sign > 0 ? l.depcost : -l.depcost)}; }), &found.assets);
    if (!assets.ok()) return assets.result;
    return db::DbResult::success();
}

// tabchk 0 while value remains (totcost − tdepcost > 0), else 1, over the given assets,
// a few hundred at a time.
db::DbResult applyOffBookRule(db::DataSession& session, const std::set<std::string>& assets) {
    constexpr std::size_t kChunk = 400;
    auto it = assets.begin();
    while (it != assets.end()) {
        db::Params p;
        std::string list;
        for (std::size_t n = 0; n < kChunk && it != assets.end(); ++n, ++it) {
            const std::string name = "a" + std::to_string(n);
            list += (list.empty() ? ":" : ", :") + name;
            p.set(name, Value::character(*it));
        }
        const std::string among = "astno IN (" + list + ")";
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
    Moved found;
    if (auto r = moveLines(session, stored, -1, found); !r) return r;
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

std::vector<Value> headerValues(const PostingHeader& h) {
    return {Value::character(text::rtrim(h.tradeno)), Value::date(h.datadate), Value::date(h.bdate), Value::date(h.edate),
            Value::character(h.kindno), Value::character(h.deptno), Value::memo(h.remark), Value::character(h.monthno)};
}
const std::vector<std::string> kHeaderFields = {"tradeno", "datadate", "bdate", "edate", "kindno", "deptno", "remark", "monthno"};
const std::vector<std::string> kLineFields = {"line_no", "secno",   "astno",    "depmark", "tradeno", "astname",
                                              "unit",    "totcost", "restcost", "accdep",  "depcost"};

}  // namespace

PostingResult checkPostingLines(const std::vector<PostingLine>& lines) {
    std::set<std::pair<std::string, Decimal>> seen;
    std::set<std::pair<std::string, Decimal>> twice;
    PeriodList list;
    for (const PostingLine& line : linesToPost(lines)) {
        const auto key = std::make_pair(text::rtrim(line.astno), line.secno);
        if (!seen.insert(key).second && twice.insert(key).second) list.add(line.astno, line.secno);
    }
    if (list.empty()) return {};
    return refused(postingmessages::kPostedTwice + list.text());
}

PostingResult savePosting(db::DataSession& session, const PostingHeader& header, const std::vector<PostingLine>& lines,
                          bool isNew, const PostingSettings& settings) {
    if (PostingResult twice = checkPostingLines(lines); !twice.done()) return twice;
    const std::vector<PostingLine> posted = linesToPost(lines);
    const std::string tradeno = text::rtrim(header.tradeno);

    db::TransactionGuard tx(session);
    if (!tx.beginResult()) return failed(tx.beginResult());
    std::vector<StoredLine> stored;
    if (!isNew)
        if (auto r = readStoredLines(session, tradeno, stored); !r) return failed(r);
    std::set<std::string> touched;
    if (auto r = unpostStored(session, stored, touched); !r) return failed(r);

    std::vector<StoredLine> toPost;
    for (const PostingLine& line : posted) toPost.push_back({line.astno, line.secno, line.depcost});
    Moved found;
    if (auto r = moveLines(session, toPost, +1, found); !r) return failed(r);
    PeriodList postedElsewhere, missing;
    for (std::size_t i = 0; i < toPost.size(); ++i) {
        const StoredLine& line = toPost[i];
        touched.insert(text::rtrim(line.astno));
        if (found.rows[i] > 0 && found.plans[i] > 0 && found.assets[i] > 0) continue;
        if (found.rows[i] == 0) {
            const db::Params key = rowKey(line.astno, line.secno);
            const auto exists = session.queryValue("SELECT COUNT(*) FROM aspitem WHERE astno = :astno AND secno = :secno", key);
            if (exists && exists->number() > Decimal(0)) {
                postedElsewhere.add(line.astno, line.secno);
                continue;
            }
        }
        missing.add(line.astno, line.secno);
    }
    // Leaving returns through the guard's rollback: nothing of the save stays.
    if (!postedElsewhere.empty()) return refused(postingmessages::kPostedTwice + postedElsewhere.text());
    if (!missing.empty()) return refused(postingmessages::kMissingRows + missing.text());
    if (settings.offBookAtZero)
        if (auto r = applyOffBookRule(session, touched); !r) return failed(r);

    if (isNew) {
        const db::WriteCount h = db::insertRows(session, "asdep", kHeaderFields, std::vector<std::vector<Value>>{headerValues(header)});
        if (!h.ok()) return failed(h.result);
    } else {
        std::vector<FieldAssignment> sets;
        const std::vector<Value> values = headerValues(header);
        for (std::size_t i = 1; i < kHeaderFields.size(); ++i) sets.push_back(FieldAssignment::set(kHeaderFields[i], values[i]));
        db::Params p;
        p.set("tradeno", Value::character(tradeno));
        const db::WriteCount h = db::updateWhere(session, "asdep", sets, "tradeno = :tradeno", p);
        if (!h.ok()) return failed(h.result);
        if (h.rows != 1) return failed(db::DbResult::failure(db::DbCode::Conflict, "asdep " + tradeno + " is gone"));
        if (auto r = deleteLines(session, tradeno); !r) return failed(r);
    }
    std::size_t at = 0;
    const db::WriteCount l = db::insertRows(session, "asdpitem", kLineFields, [&](std::vector<Value>& row) {
        if (at >= posted.size()) return false;
        const PostingLine& line = posted[at++];
        row = {num(line.line_no), num(line.secno),    Value::character(line.astno), num(1),
               Value::character(tradeno), Value::character(line.astname), Value::character(line.unit),
               num(line.totcost), num(line.restcost), num(line.accdep), num(line.depcost)};
        return true;
    });
    if (!l.ok()) return failed(l.result);
    if (auto r = tx.commit(); !r) return failed(r);
    return {};
}

PostingResult deletePosting(db::DataSession& session, const std::string& tradeno, const PostingSettings& settings) {
    db::TransactionGuard tx(session);
    if (!tx.beginResult()) return failed(tx.beginResult());
    std::vector<StoredLine> stored;
    if (auto r = readStoredLines(session, tradeno, stored); !r) return failed(r);
    std::set<std::string> touched;
    if (auto r = unpostStored(session, stored, touched); !r) return failed(r);
    if (settings.offBookAtZero)
        if (auto r = applyOffBookRule(session, touched); !r) return failed(r);
    const std::string alias = "_asdep_head";
    db::Cursor* head = session.use("asdep", alias);
    if (!head) return failed(db::DbResult::failure(db::DbCode::Error, "asdep cannot be opened"));
    db::Params p;
    p.set("tradeno", Value::character(text::rtrim(tradeno)));
    const db::DbResult gone = head->deleteWhere("tradeno = :tradeno", p);
    session.close(alias);
    if (!gone) return failed(gone);
    if (auto r = deleteLines(session, tradeno); !r) return failed(r);
    if (auto r = tx.commit(); !r) return failed(r);
    return {};
}

}  // namespace orlex::depreciation
