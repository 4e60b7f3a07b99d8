// The chart save's checks and its writes to items.
#include "accounting/ChartSave.h"

#include <algorithm>
#include <set>

#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

namespace {

constexpr const char* kFailed = "S存檔不成功,請重存!";

ChartSaveResult refused(std::vector<ChartRow> working, std::string message) {
    return {ChartSaveResult::Status::Refused, std::move(message), std::move(working)};
}

ChartSaveResult failed(std::vector<ChartRow> working) {
    return {ChartSaveResult::Status::Failed, kFailed, std::move(working)};
}

std::string code(const ChartRow& row) { return text::rtrim(row.itemno); }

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

}  // namespace

bool markedForRemoval(const ChartRow& row) { return text::ltrim(row.itemname).rfind('@', 0) == 0; }

bool validSide(const std::string& side) { return side.empty() || side == " " || side == "  " || side == "+ " || side == "- " ||
                                                 side == "+" || side == "-"; }

ChartSaveResult saveChart(db::DataSession& session, const std::string& first, const std::string& last,
                          std::vector<ChartRow> working) {
    std::erase_if(working, markedForRemoval);

    std::vector<std::string> codes;
    for (const ChartRow& row : working) codes.push_back(code(row));
    std::sort(codes.begin(), codes.end(), [](const std::string& a, const std::string& b) { return text::big5Compare(a, b) < 0; });
    for (std::size_t i = 1; i < codes.size(); ++i)
        if (codes[i] == codes[i - 1]) return refused(std::move(working), "S科目代號[" + codes[i] + "]重覆,請修正!!");

    if (std::any_of(working.begin(), working.end(), deptTooLong)) return refused(std::move(working), kDeptTooLong);

    // Rows without the first four code characters never reach the chart, nor its balance.
    std::vector<ChartRow> stored;
    for (const ChartRow& row : working)
        if (!text::alltrim(text::big5Cut(row.itemno, 4)).empty()) stored.push_back(row);

    db::TransactionGuard guard(session);
    if (!guard.beginResult().ok()) return failed(std::move(working));
    std::set<std::string> kept;
    for (const ChartRow& row : stored) kept.insert(code(row));

    // The chart as it will be: the stored accounts outside the range that no working row
    // replaces, and the working rows.
    db::Params range;
    range.set("first", db::Value::character(text::rtrim(first)));
    range.set("last", db::Value::character(text::rtrim(last)));
    db::Cursor* others = session.query("SELECT itemno, remaina, remainb FROM items WHERE NOT (itemno >= :first AND itemno <= :last)",
                                       range, "_chart_outside");
    if (!others) return failed(std::move(working));
    text::Decimal debit, credit;
    for (others->goTop(); !others->eof(); others->skip()) {
        if (kept.count(others->value("itemno").text())) continue;
        debit += others->value("remaina").number();
        credit += others->value("remainb").number();
    }
    session.close("_chart_outside");
    for (const ChartRow& row : stored) {
        debit += row.remaina;
        credit += row.remainb;
    }
    if (!(debit == credit)) return refused(std::move(working), "W期初餘額借貸不平衡,無法存檔,請修正!!");

    // In-range accounts not among the working rows go; the working rows update their
    // account wherever its code lies, or are appended.
    db::Cursor* inRange = session.query("SELECT itemno FROM items WHERE itemno >= :first AND itemno <= :last", range,
                                        "_chart_range");
    if (!inRange) return failed(std::move(working));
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
    if (!clash) return failed({});
    if (!clash->number().isZero()) return refused({}, "S此科目代號已存在無法新增,請修正!");
    ChartRow row = account;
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
