// The classification range save, range delete and CSV import.
#include "reference/Classifications.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "platform/db/RowScan.h"
#include "platform/db/TableWrites.h"
#include "platform/office/CsvReader.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::reference {

namespace {

constexpr const char* kTable = "asno";
// The order is shared with valuesOf, and the code must stay first: saveRange skips field 0 when it
// updates.
const std::vector<std::string> kFields = {"asfixno", "asfixname", "kindno", "nusey", "unit", "confrem"};

std::string padded(const std::string& code) { return text::padr(code, kClassificationCodeWidth); }

std::vector<db::Value> valuesOf(const Classification& c) {
    return {db::Value::character(c.asfixno), db::Value::character(c.asfixname), db::Value::character(c.kindno),
            db::Value::numeric(text::Decimal(c.nusey)), db::Value::character(c.unit), db::Value::character(c.confrem)};
}

// Every so many rows written, the import's progress hears of it and may give the write up.
class WriteReport {
public:
    WriteReport(const WriteProgress& progress, std::size_t total) : progress_(progress), total_(long(total)) {}
    // Asked once before each row is handed over; 45000 rows call the progress at 20000 and 40000,
    // fewer than 20000 never do. Without a progress function it stays true, and after a stop it
    // stays false without asking again.
    bool goOn() {
        constexpr long kEvery = 20000;
        if (progress_ && !stopped_ && ++written_ % kEvery == 0) stopped_ = !progress_(written_, total_);
        return !stopped_;
    }
    bool stopped() const { return stopped_; }

private:
    const WriteProgress& progress_;
    long total_, written_ = 0;
    bool stopped_ = false;
};

// Feeds insertRows one row per call, skipping those `wanted` turns down; an empty `wanted` takes
// all. A stop from the report ends the feed just as the end of the rows does, so the count can
// come back ok: the caller must check stopped() before it commits.
db::WriteCount insertAll(db::DataSession& session, const std::vector<Classification>& rows,
                         const std::function<bool(const Classification&)>& wanted = {}, WriteReport* report = nullptr) {
    std::size_t next = 0;
    return db::insertRows(session, kTable, kFields, [&](std::vector<db::Value>& row) {
        while (next < rows.size() && wanted && !wanted(rows[next])) ++next;
        if (next >= rows.size() || (report && !report->goOn())) return false;
        row = valuesOf(rows[next++]);
        return true;
    });
}

// The stored codes, right-trimmed, of those between the lowest and the highest code of
// `rows` (by the key's order): the only ones a row can meet, read once without a cursor.
std::unordered_set<std::string> storedCodesAmong(db::DataSession& session, const std::vector<Classification>& rows,
                                                 db::DbResult* result) {
    // No rows means success and an empty set. After a failed read the set may be incomplete, so
    // callers check the result first.
    std::unordered_set<std::string> codes;
    *result = db::DbResult::success();
    if (rows.empty()) return codes;
    const auto byKey = [](const Classification& a, const Classification& b) { return text::big5Compare(a.asfixno, b.asfixno) < 0; };
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(), byKey);
    db::Params p;
    p.set("first", db::Value::character(text::rtrim(lowest->asfixno)));
    p.set("last", db::Value::character(text::rtrim(highest->asfixno)));
    *result = db::scanRows(session, "SELECT asfixno FROM asno WHERE asfixno >= :first AND asfixno <= :last", p,
                           [&](const db::ScannedRow& row) {
                               codes.insert(text::rtrim(row.value(0).text()));
                               return true;
                           });
    return codes;
}

db::Params rangeParams(const CodeRange& range) {
    db::Params p;
    p.set("first", db::Value::character(text::rtrim(range.first)));
    p.set("last", db::Value::character(text::rtrim(range.last)));
    return p;
}

constexpr const char* kInRange = "asfixno >= :first AND asfixno <= :last";

}  // namespace

// With A1 to A9, A10 lies inside because its 0 sorts after the padding blank, while A95 lies
// outside; a range whose first code is the higher one holds nothing.
bool CodeRange::contains(const std::string& code) const {
    const std::string c = padded(code);
    return c >= padded(first) && c <= padded(last);
}

// Rows whose name starts with @ go first, so they can't count as duplicates. The sort then brings
// equal codes together; on the first such pair the plan returns with that padded code and without
// its rows filled.
RangeSavePlan planRangeSave(std::vector<Classification> grid) {
    RangeSavePlan plan;
    std::erase_if(grid, [](const Classification& c) { return text::ltrim(c.asfixname).starts_with('@'); });
    std::vector<std::string> codes;
    codes.reserve(grid.size());
    for (const Classification& c : grid) codes.push_back(padded(c.asfixno));
    std::sort(codes.begin(), codes.end());
    const auto twice = std::adjacent_find(codes.begin(), codes.end());
    if (twice != codes.end()) {
        plan.duplicate = *twice;
        return plan;
    }
    // Blank codes leave after the duplicate check, so a single blank row is dropped quietly while
    // two are reported as a duplicate.
    std::erase_if(grid, [](const Classification& c) { return text::rtrim(c.asfixno).empty(); });
    plan.rows = std::move(grid);
    return plan;
}

// The range is emptied first, so the codes read afterwards as stored lie outside it. With A1 to
// A5, stored A2, A3 and B7, and rows A2 and B7, the delete takes A2 and A3, B7 is updated and A2
// is added again. A failure in a step returns before the commit.
db::DbResult saveRange(db::DataSession& session, const CodeRange& range, const std::vector<Classification>& rows) {
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return tx.beginResult();
    if (auto removed = db::deleteWhere(session, kTable, kInRange, rangeParams(range)); !removed.ok()) return removed.result;
    db::DbResult read;
    const std::unordered_set<std::string> stored = storedCodesAmong(session, rows, &read);
    if (!read.ok()) return read;
    // Rows of a code stored outside the range overwrite it; the rest are added.
    for (const Classification& c : rows) {
        const std::string code = text::rtrim(c.asfixno);
        if (!stored.count(code)) continue;
        db::Params p;
        p.set("code", db::Value::character(code));
        const std::vector<db::Value> v = valuesOf(c);
        std::vector<db::FieldAssignment> sets;
        // Starts at 1 because field 0 is the code, which the condition already matches.
        for (std::size_t n = 1; n < kFields.size(); ++n) sets.push_back(db::FieldAssignment::set(kFields[n], v[n]));
        if (auto w = db::updateWhere(session, kTable, sets, "asfixno = :code", p); !w.ok()) return w.result;
    }
    if (auto added = insertAll(session, rows, [&](const Classification& c) { return !stored.count(text::rtrim(c.asfixno)); });
        !added.ok())
        return added.result;
    return tx.commit();
}

db::WriteCount deleteRange(db::DataSession& session, const CodeRange& range) {
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return {tx.beginResult(), 0};
    db::WriteCount removed = db::deleteWhere(session, kTable, kInRange, rangeParams(range));
    if (!removed.ok()) return {removed.result, 0};
    if (auto r = tx.commit(); !r.ok()) return {r, 0};
    return removed;
}

bool isCsvPath(const std::string& path) { return text::upper(path).find(".CSV") != std::string::npos; }

ImportFile readImportFile(const std::string& text, const office::ReadProgress& progress) {
    ImportFile file;
    std::unordered_map<std::string, int> seen;
    // Records after the header; a quoted line end inside a field counts as a line of its own.
    const bool read = office::CsvReader::parse(text, true, [&](office::SheetRow&& record) {
        const int lineNo = record.line;
        const auto& fields = record.cells;
        const auto at = [&](std::size_t n) { return n < fields.size() && fields[n] ? fields[n]->text : std::string(); };
        Classification c;
        // The cut to 20 can end on a blank inside the code, so it is trimmed again before `seen`
        // compares it.
        c.asfixno = text::rtrim(text::big5Cut(text::alltrim(at(0)), 20));
        c.asfixname = text::big5Cut(at(1), 60);
        c.kindno = text::big5Cut(text::alltrim(at(2)), 10);
        c.unit = text::big5Cut(at(4), 4);
        c.confrem = text::big5Cut(at(5), 120);
        const std::string life = text::alltrim(at(3));
        // At most two digits gives 0 to 99 and keeps stoi from throwing: 05 becomes 5, while 100,
        // -1 and 1.5 are listed as bad.
        const bool digits = !life.empty() && life.size() <= 2 &&
                            std::all_of(life.begin(), life.end(), [](char d) { return d >= '0' && d <= '9'; });
        if (life.empty()) {
            c.nusey = 0;
        } else if (digits) {
            c.nusey = std::stoi(life);
        } else {
            file.badLives.push_back(lineNo);
        }
        // The first row of a code is not listed, just the later ones. Rows with a problem still go
        // into file.rows, so the lists are the sole sign of them.
        if (c.asfixno.empty()) {
            file.blankCodes.push_back(lineNo);
        } else if (!seen.emplace(c.asfixno, lineNo).second) {
            file.repeatedCodes.push_back(lineNo);
        }
        file.rows.push_back(std::move(c));
        return true;
    }, progress);
    if (!read) file = ImportFile{{}, {}, {}, {}, true};
    return file;
}

// All modes work in one transaction: Reload clears the whole table, Replace removes the stored
// rows of the file's codes, and the remaining mode adds just the codes not stored yet.
db::DbResult importClassifications(db::DataSession& session, ImportMode mode, const std::vector<Classification>& rows,
                                   const WriteProgress& progress) {
    WriteReport report(progress, rows.size());
    const auto commit = [&](db::TransactionGuard& tx) {
        // A stopped insert looks successful, so it is turned into a failure here. The closing call
        // reports the full total, which for a short file is the first the progress hears of the
        // write, and it can still refuse the commit.
        if (report.stopped() || (progress && !progress(long(rows.size()), long(rows.size()))))
            return db::DbResult::failure(db::DbCode::Busy, "the import was stopped");
        return tx.commit();
    };
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return tx.beginResult();
    if (mode == ImportMode::Reload) {
        if (auto removed = db::deleteWhere(session, kTable); !removed.ok()) return removed.result;
        if (auto added = insertAll(session, rows, {}, &report); !added.ok()) return added.result;
        return commit(tx);
    }
    if (mode == ImportMode::Replace) {
        // the stored rows of the file's codes go; every file row is added after the rest
        std::size_t next = 0;
        auto removed = db::deleteByKey(session, kTable, "asfixno", [&](std::vector<db::Value>& key) {
            if (next >= rows.size()) return false;
            key = {db::Value::character(rows[next++].asfixno)};
            return true;
        });
        if (!removed.ok()) return removed.result;
        if (auto added = insertAll(session, rows, {}, &report); !added.ok()) return added.result;
    } else {
        db::DbResult read;
        const std::unordered_set<std::string> stored = storedCodesAmong(session, rows, &read);
        if (!read.ok()) return read;
        // Looks the code up untrimmed, which matches the trimmed set for rows from readImportFile,
        // whose codes are already trimmed.
        if (auto added = insertAll(session, rows, [&](const Classification& c) { return !stored.count(c.asfixno); }, &report);
            !added.ok())
            return added.result;
    }
    return commit(tx);
}

// The column order is the one readImportFile reads by position, nusey fourth and unit fifth.
std::string sampleImportHeader() { return "asfixno,asfixname,kindno,nusey,unit,confrem\r\n"; }

}  // namespace orlex::reference
