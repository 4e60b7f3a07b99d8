// The chart save's checks and its writes to items.
#include "accounting/ChartSave.h"

#include <algorithm>
#include <set>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

namespace {

// Checks a grid of chart rows, or one new account, and writes it to items; both entry points
// answer with a ChartSaveResult. In saveChart the duplicate and department checks run in memory,
// and only then are locks taken, the transaction begun, the balance summed, and the deletes,
// updates and appends run in that order. A save hands the grid back on every outcome, while adding
// an account returns no rows. Both write through values and kFields, whose orders must match.
constexpr const char* kFailed = "S存檔不成功,請重存!";

ChartSaveResult refused(std::vector<ChartRow> working, std::string message) {
    return {ChartSaveResult::Status::Refused, std::move(message), std::move(working)};
}

ChartSaveResult failed(std::vector<ChartRow> working) {
    return {ChartSaveResult::Status::Failed, kFailed, std::move(working)};
}

// Trailing blanks come off so that codes compare by content: "1101" and "1101    " are one
// account.
std::string code(const ChartRow& row) { return text::rtrim(row.itemno); }

// Follows the order of kFields, which the insert relies on. saveChart also picks its update values
// by position, v[0] being the code and v[9] lgitemno, so a change of order has to be made in all
// three places.
std::vector<db::Value> values(const ChartRow& row) {
    using db::Value;
    return {Value::character(row.itemno),    Value::character(row.itemname), Value::character(row.side),
            Value::character(row.kindno),    Value::numeric(row.remaina),    Value::numeric(row.remainb),
            Value::numeric(row.pricep),      Value::character(row.deptno),   Value::character(row.eitemname),
            Value::character(row.lgitemno)};
}

const std::vector<std::string> kFields{"itemno", "itemname", "short",  "kindno",    "remaina",
                                       "remainb", "pricep",   "deptno", "eitemname", "lgitemno"};

// The chart holds two characters of a department code; a longer one is refused, never cut.
bool deptTooLong(const ChartRow& row) { return text::big5Width(text::rtrim(row.deptno)) > 2; }
constexpr const char* kDeptTooLong = "W會計科目之部門代號只能2碼";

// The record locks of the accounts a save changes, held until the save ends.
class AccountLocks {
public:
    explicit AccountLocks(db::DataSession& session)
        : locks_(session.locks()), file_(db::TableCounterStore::lockFileOf(session, "items")) {}
    // Releases what held_ recorded, which also undoes a partly successful takeChanged: with the
    // third of five locks refused, the first two are given back here.
    ~AccountLocks() {
        for (std::int64_t recno : held_) locks_.unlockRecord(file_, "items", recno);
    }
    AccountLocks(const AccountLocks&) = delete;
    AccountLocks& operator=(const AccountLocks&) = delete;

    // Locks every stored account in the range and every one a working row names; false
    // when a lock could not be had (a wait given up, a lock file that fails).
    bool takeChanged(db::DataSession& session, const db::Params& range, const std::set<std::string>& kept) {
        if (file_.empty()) return false;
        db::Cursor* rows = session.query(
            "SELECT _recno AS rn, itemno, CASE WHEN itemno >= :first AND itemno <= :last THEN 1 ELSE 0 END AS inrange "
            "FROM items",
            range, "_chart_locks", nullptr, {db::FieldDef::N("rn", 12, 0), db::FieldDef::N("inrange", 1, 0)});
        if (!rows) return false;
        std::vector<std::int64_t> wanted;
        for (rows->goTop(); !rows->eof(); rows->skip())
            if (!rows->value("inrange").number().isZero() || kept.count(text::rtrim(rows->value("itemno").text())))
                wanted.push_back(rows->value("rn").integerValue());
        // The cursor is closed before the first lock is asked for, so it does not stay open during
        // a wait.
        session.close("_chart_locks");
        for (std::int64_t recno : wanted) {
            if (locks_.lockRecord(file_, "items", recno) != db::LockResult::Acquired) return false;
            held_.push_back(recno);
        }
        return true;
    }

private:
    db::LockManager& locks_;
    std::string file_;
    std::vector<std::int64_t> held_;
};

}  // namespace

std::optional<std::string> fitChartCode(const std::string& typed, bool freeCodes) {
    // Free codes and blank input skip the mask and are only cut to a width of eight.
    if (freeCodes || text::alltrim(typed).empty()) return text::big5Cut(typed, 8);
    // The mask's dash is its own: typed straight on, the sub-code follows it.
    std::string code(typed);
    // Padding to four keeps the substr calls below in range and the dash in fifth place: "11"
    // becomes "11  -" before the mask sees it.
    if (code.size() < 4) code.resize(4, ' ');
    // "1101001" becomes "1101-001", while "1101-001" already has its dash and goes on unchanged.
    if (code.size() == 4 || code[4] != '-') code = code.substr(0, 4) + "-" + code.substr(4);
    return text::fitTextMask(code, "9999-XXX");
}

// Blanks before the sign don't matter and later signs don't count: "  @Cash" is marked, "Cash @"
// is not.
bool markedForRemoval(const ChartRow& row) { return text::ltrim(row.itemname).rfind('@', 0) == 0; }

bool validSide(const std::string& side) { return side.empty() || side == " " || side == "  " || side == "+ " || side == "- " ||
                                                 side == "+" || side == "-"; }

ChartSaveResult saveChart(db::DataSession& session, const std::string& first, const std::string& last,
                          std::vector<ChartRow> working, const std::function<void(ChartSaveStep)>& progress) {
    // Done first, so a removed row can neither clash with another code nor count in the balance.
    // Its stored account, if in the range, is deleted further down because kept lacks its code.
    std::erase_if(working, markedForRemoval);

    // Copies of the codes are sorted rather than the rows, so the grid keeps its order and equal
    // codes become neighbours. Blank codes take part too: two rows without a code count as a
    // duplicate.
    std::vector<std::string> codes;
    for (const ChartRow& row : working) codes.push_back(code(row));
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) { return text::big5Compare(a, b) < 0; });
    for (std::size_t i = 1; i < codes.size(); ++i)
        if (codes[i] == codes[i - 1]) return refused(std::move(working), "S科目代號[" + codes[i] + "]重覆,請修正!!");

    if (std::any_of(working.begin(), working.end(), deptTooLong)) return refused(std::move(working), kDeptTooLong);
    if (progress) progress(ChartSaveStep::DuplicatesChecked);

    // Rows without the first four code characters never reach the chart, nor its balance.
    std::vector<ChartRow> stored;
    // These rows are left out of stored only; working still holds them when it goes back to the
    // caller.
    for (const ChartRow& row : working)
        if (!text::alltrim(text::big5Cut(row.itemno, 4)).empty()) stored.push_back(row);

    // Decides three things: which accounts outside the range need a lock, which are left out of
    // the stored balance, and which inside the range are deleted.
    std::set<std::string> kept;
    for (const ChartRow& row : stored) kept.insert(code(row));
    db::Params range;
    range.set("first", db::Value::character(text::rtrim(first)));
    range.set("last", db::Value::character(text::rtrim(last)));
    // Locked before the write transaction begins, so no wait ever holds the write lock.
    AccountLocks locks(session);
    if (!locks.takeChanged(session, range, kept)) return failed(std::move(working));

    // Declared after the locks and so destroyed before them: the transaction has ended by the time
    // the accounts are unlocked.
    db::TransactionGuard guard(session);
    if (!guard.beginResult().ok()) return failed(std::move(working));
    // The chart as it will be: the stored accounts outside the range that no working row
    // replaces, and the working rows.
    db::Cursor* others = session.query("SELECT itemno, remaina, remainb FROM items WHERE NOT (itemno >= :first AND itemno <= :last)",
                                       range, "_chart_outside");
    if (!others) return failed(std::move(working));
    text::Decimal debit, credit;
    for (others->goTop(); !others->eof(); others->skip()) {
        // Such an account gets its balances from the working row; adding the stored ones as well
        // would count it twice.
        if (kept.count(others->value("itemno").text())) continue;
        debit += others->value("remaina").number();
        credit += others->value("remainb").number();
    }
    session.close("_chart_outside");
    for (const ChartRow& row : stored) {
        debit += row.remaina;
        credit += row.remainb;
    }
    // With 500 debit and 300 credit stored outside the range, the working rows must bring 200 more
    // credit than debit to pass. Nothing has been written at this point.
    if (!(debit == credit)) return refused(std::move(working), "W期初餘額借貸不平衡,無法存檔,請修正!!");
    if (progress) progress(ChartSaveStep::BalanceChecked);

    // In-range accounts not among the working rows go; the working rows update their
    // account wherever its code lies, or are appended.
    db::Cursor* inRange = session.query("SELECT itemno FROM items WHERE itemno >= :first AND itemno <= :last", range,
                                        "_chart_range");
    if (!inRange) return failed(std::move(working));
    // The codes are gathered first and deleted after the cursor is closed, so the scan does not
    // run over a table that is changing.
    std::vector<std::string> gone;
    for (inRange->goTop(); !inRange->eof(); inRange->skip())
        if (!kept.count(inRange->value("itemno").text())) gone.push_back(inRange->value("itemno").text());
    session.close("_chart_range");
    for (const std::string& itemno : gone) {
        db::Params p;
        p.set("code", db::Value::character(itemno));
        if (!db::deleteWhere(session, "items", "itemno = :code", p).ok()) return failed(std::move(working));
    }
    std::vector<std::vector<db::Value>> appended;
    for (const ChartRow& row : stored) {
        const std::vector<db::Value> v = values(row);
        // The code is the key of the update and is not assigned, so an account is not renamed
        // here. A changed code counts as another account, and the old one is deleted if it lies in
        // the range.
        std::vector<db::FieldAssignment> set;
        set.push_back(db::FieldAssignment::set("itemname", v[1]));
        set.push_back(db::FieldAssignment::set("short", v[2]));
        set.push_back(db::FieldAssignment::set("kindno", v[3]));
        set.push_back(db::FieldAssignment::set("remaina", v[4]));
        set.push_back(db::FieldAssignment::set("remainb", v[5]));
        set.push_back(db::FieldAssignment::set("pricep", v[6]));
        set.push_back(db::FieldAssignment::set("deptno", v[7]));
        set.push_back(db::FieldAssignment::set("eitemname", v[8]));
        set.push_back(db::FieldAssignment::set("lgitemno", v[9]));
        db::Params p;
        p.set("code", v[0]);
        const db::WriteCount updated = db::updateWhere(session, "items", set, "itemno = :code", p);
        if (!updated.ok()) return failed(std::move(working));
        // No row updated means the code is not stored yet; such rows are gathered for a single
        // insert after the loop.
        if (updated.rows == 0) appended.push_back(v);
    }
    if (!appended.empty() &&
        !db::insertRows(session, "items",
                        kFields,
                        appended)
             .ok())
        return failed(std::move(working));
    if (!guard.commit().ok()) return failed(std::move(working));
    return {ChartSaveResult::Status::Done, {}, std::move(working)};
}

ChartSaveResult addAccount(db::DataSession& session, const ChartRow& account) {
    if (deptTooLong(account)) return refused({}, kDeptTooLong);
    db::TransactionGuard guard(session);
    if (!guard.beginResult().ok()) return failed({});
    db::Params p;
    p.set("code", db::Value::character(text::rtrim(account.itemno)));
    // Agreement over the shorter of the two codes; a blank code agrees with every code.
    const auto clash = session.queryValue(
        "SELECT count(*) FROM items WHERE substr(itemno, 1, min(length(itemno), length(:code))) = "
        "substr(:code, 1, min(length(itemno), length(:code)))",
        p);
    // No value means that the query failed, which is kept apart from a count of zero.
    if (!clash) return failed({});
    // With "1101" stored, "1101-001" is refused because the first four characters agree. With
    // "1101-001" stored, "1101-002" is compared over eight characters and passes.
    if (!clash->number().isZero()) return refused({}, "S此科目代號已存在無法新增,請修正!");
    ChartRow row = account;
    // Balances and price passed in with the account are ignored. Zero on both sides leaves the
    // chart's debit and credit totals as they were.
    row.remaina = row.remainb = row.pricep = text::Decimal();
    if (!db::insertRows(session, "items",
                        kFields,
                        std::vector<std::vector<db::Value>>{values(row)})
             .ok())
        return failed({});
    if (!guard.commit().ok()) return failed({});
    return {};
}

}  // namespace orlex::accounting
