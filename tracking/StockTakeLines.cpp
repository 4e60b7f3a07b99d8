// Stock-take lines over the slip's cursors.
#include "tracking/StockTakeLines.h"

#include <unordered_map>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/StringFunctions.h"
#include "tracking/TrackingLookups.h"

namespace orlex::tracking {

namespace {

using text::Decimal;

// Builds and edits the lines of a stock-take slip. The free functions work on plain StockLine
// values: a register selection gives starting lines, a merge of scans changes their counts, and
// replaceAll writes such a list into the slip's line cursor. The other methods work on that cursor
// directly, moving its pointer, and take new line keys from the header row. Register quantities
// and cursor lines are looked up by one common form of the asset code.
std::string assetKey(const std::string& code) { return text::rtrim(text::padr(text::alltrim(code), 20)); }

db::Value whole(const Decimal& d) { return db::Value::numeric(d); }

}  // namespace

std::vector<StockLine> registerSelection(db::DataSession& session, const RegisterCriteria& c) {
    db::Params p;
    // The constant condition lets every later one start with AND, whichever of them apply.
    std::string where = " WHERE 1";
    const auto code = [&](const char* field, const std::string& typed) {
        // Typed text is cut to 10 characters; a blank one adds no condition. The value travels as
        // a parameter, and only the fixed field name enters the SQL text.
        const std::string stored = text::rtrim(text::padr(typed, 10));
        if (stored.empty()) return;
        where += std::string(" AND ") + field + " = :" + field;
        p.set(field, db::Value::character(stored));
    };
    code("deptno", c.deptno);
    code("kindno", c.kindno);
    code("keeperno", c.keeperno);
    code("titleno", c.titleno);
    // A null tabchk is taken as 0; compared directly it would fail the test and drop the asset.
    if (c.excludeOffBook) where += " AND coalesce(tabchk, 0) <> 1";
    std::vector<StockLine> out;
    const std::string alias = "_stocktake_selection";
    // The list is empty both when no asset matches and when the query gives no cursor.
    if (db::Cursor* rows = session.query("SELECT astno, tradeqty FROM asset" + where + " ORDER BY astno", p, alias)) {
        for (rows->goTop(); !rows->eof(); rows->skip()) {
            StockLine l;
            l.astno = text::rtrim(rows->value(0).text());
            l.book = rows->value(1).number();
            l.counted = l.book;
            out.push_back(std::move(l));
        }
        session.close(alias);
    }
    return out;
}

std::optional<Decimal> bookQuantity(db::DataSession& session, const std::string& astno) {
    const std::string key = assetKey(astno);
    if (key.empty()) return std::nullopt;
    db::Params p;
    p.set("a", db::Value::character(key));
    const auto v = session.queryValue("SELECT tradeqty FROM asset WHERE astno = :a LIMIT 1", p);
    // No row means an unknown asset, which scan rejects; a registered asset with quantity 0 still
    // gives a value.
    if (!v) return std::nullopt;
    return v->number();
}

std::vector<StockLine> mergeScans(std::vector<StockLine> lines, const std::vector<ScannedLine>& scans,
                                  bool eachLineCountsOne,
                                  const std::function<std::optional<Decimal>(const std::string&)>& bookOf) {
    // Holds indexes, since push_back below may move the lines in memory. emplace keeps an existing
    // entry, so the first line of a repeated asset takes the counts.
    std::unordered_map<std::string, std::size_t> first;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        lines[n].counted = Decimal();
        // An asset that is not scanned at all keeps this difference: book 5 gives -5.
        lines[n].difference = Decimal() - lines[n].book;
        first.emplace(lines[n].astno, n);
    }
    for (const ScannedLine& s : scans) {
        // With book 5, three scans counting one each give counted 3 and difference -2; read
        // quantities 4 and then 6 give counted 6 and difference 1.
        const Decimal q = eachLineCountsOne ? Decimal(1) : s.qty;
        auto at = first.find(s.astno);
        if (at == first.end()) {
            StockLine l;
            l.astno = s.astno;
            // Scans without an asset number are not looked up in the register; a line added for
            // them has book 0 and collects the later ones.
            if (!s.astno.empty())
                if (const auto book = bookOf(s.astno)) l.book = *book;
            lines.push_back(std::move(l));
            at = first.emplace(s.astno, lines.size() - 1).first;
            lines[at->second].counted = q;
        } else {
            StockLine& l = lines[at->second];
            l.counted = eachLineCountsOne ? l.counted + q : q;
        }
        StockLine& l = lines[at->second];
        l.difference = l.counted - l.book;
    }
    return lines;
}

std::int32_t StockTakeLines::newKey() { return takeLineKey(header_); }

bool StockTakeLines::replaceAll(const std::vector<StockLine>& lines) {
    if (lines.size() > kMostLines) return false;
    lines_.deleteWhere();
    // Without a header row the lines get a blank number and an empty date, and no counter is
    // written below.
    const db::Value tradeno = header_.eof() ? db::Value::character("") : header_.value("tradeno");
    const db::Value datadate = header_.eof() ? db::Value::date(text::Date()) : header_.value("datadate");
    std::int32_t n = 0;
    for (const StockLine& l : lines) {
        ++n;
        lines_.appendBlank();
        db::Record r;
        r.set("tradeno", tradeno);
        r.set("datadate", datadate);
        r.set("line_no", db::Value::numeric(Decimal(n)));
        r.set("pkno", db::Value::integer(n));
        r.set("astno", db::Value::character(l.astno));
        r.set("tradeqty", whole(l.book));
        r.set("anginqty", whole(l.counted));
        r.set("addqty", whole(l.difference));
        lines_.gather(r);
    }
    // Keeps the counter in step with the keys just given: after three lines the next newKey gives
    // 4.
    if (!header_.eof()) header_.replace("imaxno", db::Value::integer(n));
    lines_.goTop();
    return true;
}

// Leaves the pointer past the last line, so a caller that needs its current line has to save and
// restore it, as scan does. Lines already at their position are not written.
void StockTakeLines::renumber() {
    long n = 0;
    for (lines_.goTop(); !lines_.eof(); lines_.skip()) {
        ++n;
        if (lines_.value("line_no").number() != Decimal(n)) lines_.replace("line_no", db::Value::numeric(Decimal(n)));
    }
}

void StockTakeLines::dropBlankAssets() {
    // The records are collected first and deleted afterwards, so the walk does not run over rows
    // that are being removed.
    std::vector<std::int64_t> blank;
    for (lines_.goTop(); !lines_.eof(); lines_.skip())
        if (text::rtrim(lines_.value("astno").text()).empty()) blank.push_back(lines_.recno());
    for (std::int64_t recno : blank)
        if (lines_.goRecord(recno)) lines_.deleteRecord();
    lines_.goTop();
}

bool StockTakeLines::anyAsset() const {
    // The search moves the shared cursor although the method is const, so the record is noted and
    // restored; 0 stands for no current line and leads to the first one.
    const std::int64_t at = lines_.eof() ? 0 : lines_.recno();
    bool any = false;
    for (lines_.goTop(); !lines_.eof() && !any; lines_.skip())
        any = !text::rtrim(lines_.value("astno").text()).empty();
    if (at) lines_.goRecord(at);
    else lines_.goTop();
    return any;
}

void StockTakeLines::settle() {
    if (lines_.eof()) return;
    lines_.replace("addqty", whole(lines_.value("anginqty").number() - lines_.value("tradeqty").number()));
}

// Without a match the pointer ends past the last line; a blank code leaves it where it was.
bool StockTakeLines::goToAsset(const std::string& astno) {
    const std::string key = assetKey(astno);
    if (key.empty()) return false;
    for (lines_.goTop(); !lines_.eof(); lines_.skip())
        if (text::rtrim(lines_.value("astno").text()) == key) return true;
    return false;
}

StockTakeLines::Scan StockTakeLines::scan(db::DataSession& session, const std::string& code, Decimal* book) {
    Scan outcome = Scan::Unknown;
    if (const auto quantity = bookQuantity(session, code)) {
        if (book) *book = *quantity;
        // This puts the pointer on the first line, so it has to run before goToAsset places it on
        // the asset's line.
        dropBlankAssets();
        const std::string key = assetKey(code);
        if (goToAsset(key)) {
            // With 2 counted and book 5, one more scan gives 3, and settle then sets the
            // difference to -2.
            lines_.replace("anginqty", whole(lines_.value("anginqty").number() + Decimal(1)));
            lines_.replace("tradeqty", whole(*quantity));
            outcome = Scan::Counted;
        } else if (std::size_t(lines_.count()) >= kMostLines) {
            outcome = Scan::Full;
        } else {
            // Without a header row the key is 0, which prepareForSave treats as not yet keyed.
            const std::int32_t key32 = newKey();
            lines_.goBottom();
            lines_.appendBlank();
            lines_.replace("astno", db::Value::character(key));
            lines_.replace("anginqty", whole(Decimal(1)));
            lines_.replace("tradeqty", whole(*quantity));
            lines_.replace("pkno", db::Value::integer(key32));
            if (!header_.eof()) {
                lines_.replace("tradeno", header_.value("tradeno"));
                lines_.replace("datadate", header_.value("datadate"));
            }
            outcome = Scan::Added;
        }
        // settle works on the current line, which here is the one just counted or added; Full has
        // changed no quantity.
        if (outcome != Scan::Full) settle();
    }
    // renumber walks the whole cursor, so the scanned line is noted here to be current again for
    // the caller. After Full there is no current line, and the pointer goes to the first.
    const std::int64_t at = lines_.eof() ? 0 : lines_.recno();
    renumber();
    if (at) lines_.goRecord(at);
    else lines_.goTop();
    return outcome;
}

void StockTakeLines::prepareForSave() {
    dropBlankAssets();
    // The header has to stand on the slip's row here, because its values go into every line.
    const db::Value tradeno = header_.value("tradeno");
    const db::Value datadate = header_.value("datadate");
    long position = 0;
    for (lines_.goTop(); !lines_.eof(); lines_.skip()) {
        ++position;
        lines_.replace("tradeno", tradeno);
        lines_.replace("datadate", datadate);
        if (lines_.value("line_no").number() == Decimal()) lines_.replace("line_no", db::Value::numeric(Decimal(position)));
        // Each key taken also raises the header's imaxno, so the header row changes along with the
        // lines.
        if (lines_.value("pkno").number() == Decimal()) lines_.replace("pkno", db::Value::integer(newKey()));
    }
    lines_.goTop();
}

std::vector<std::string> StockTakeLines::foreignAssets(db::DataSession& session, const std::string& keeperno) {
    std::vector<std::string> out;
    const std::string custodian = text::rtrim(keeperno);
    for (lines_.goTop(); !lines_.eof(); lines_.skip()) {
        const std::string astno = text::rtrim(lines_.value("astno").text());
        if (astno.empty()) continue;
        db::Params p;
        p.set("a", db::Value::character(astno));
        const auto v = session.queryValue("SELECT keeperno FROM asset WHERE astno = :a LIMIT 1", p);
        // An asset without a register row compares as blank, so it is listed unless `keeperno` is
        // blank as well. An asset on two lines is listed twice.
        if ((v ? text::rtrim(v->text()) : std::string()) != custodian) out.push_back(text::alltrim(astno));
    }
    lines_.goTop();
    return out;
}

}  // namespace orlex::tracking
