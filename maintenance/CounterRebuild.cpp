// The asset-number counter rebuild.
#include "maintenance/CounterRebuild.h"

#include <algorithm>
#include <map>

#include "platform/db/DataSession.h"
#include "platform/db/RowScan.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/LockManager.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance {

namespace {

constexpr const char* kTables[] = {"asfseqno1", "asfseqno2"};

// Holds the allocators' locks of both counter tables for the rebuild.
class CounterLocks {
public:
    explicit CounterLocks(db::DataSession& session) : session_(session) {}
    ~CounterLocks() {
        // Releases exactly the locks that were obtained, so a take that failed on the second table
        // still gives back the first.
        for (const auto& [file, table] : held_) session_.locks().unlockTable(file, table);
    }
    // Tables are locked in the fixed order of kTables. On false the caller must not go on; the
    // destructor cleans up.
    bool take() {
        for (const char* table : kTables) {
            const std::string file = db::TableCounterStore::lockFileOf(session_, table);
            if (session_.locks().lockTable(file, table) != db::LockResult::Acquired) return false;
            held_.emplace_back(file, table);
        }
        return true;
    }

private:
    db::DataSession& session_;
    std::vector<std::pair<std::string, std::string>> held_;
};

bool allDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The number of digits at the end of an asset number that form its serial. No value means the mode
// keeps no counter per key.
std::optional<int> rebuildSerialWidth(int mode) {
    if (mode == 2 || mode == 3) return 6;
    if (mode == 4) return 5;
    return std::nullopt;
}

// Splits each number into key and serial and keeps the highest serial per key, without touching
// the database. In mode 2 with the letter "F", "FA01-000012" gives the serial "000012" and the key
// "A01".
CounterPlan planCounterRebuild(int mode, const std::string& letter, const std::vector<std::string>& assetNumbers) {
    CounterPlan plan;
    plan.table = mode == 2 ? "asfseqno1" : "asfseqno2";
    plan.keyField = mode == 2 ? "asfixno" : "kindno";
    const std::optional<int> width = rebuildSerialWidth(mode);
    if (!width) return plan;
    const std::string mark = text::alltrim(letter);
    std::map<std::string, std::string> highest;
    for (const std::string& stored : assetNumbers) {
        const std::string number = text::alltrim(stored);
        // A number no longer than the serial has nothing left in front to serve as a key.
        if (number.size() <= std::size_t(*width)) continue;
        const std::string serial = number.substr(number.size() - std::size_t(*width));
        // a serial with a non-digit would sort above every real one as text
        if (!allDigits(serial)) continue;
        std::string key = number.substr(0, number.size() - std::size_t(*width));
        // The dash goes first and the letter after it; the cut to the field width comes last, so
        // keys that become equal by the cut share one counter.
        if (key.ends_with('-')) key.pop_back();
        if ((mode == 2 || mode == 3) && !mark.empty() && key.starts_with(mark)) key.erase(0, mark.size());
        key = text::rtrim(text::big5Cut(key, mode == 2 ? 20 : 12));  // the key field's width
        std::string& best = highest[key];
        // Serials of one run have equal length and only digits, so comparing them as text orders
        // them as numbers. A new entry starts empty, which is below any serial, even "000000".
        if (serial > best) best = serial;
    }
    for (auto& [key, serial] : highest) plan.rows.push_back({key, serial});
    return plan;
}

RebuildResult rebuildCounters(db::DataSession& session, int mode, const std::string& letter) {
    RebuildResult out;
    if (!rebuildSerialWidth(mode)) {
        out.status = RebuildResult::Status::WrongMode;
        out.message = "S 若選擇流水號及自訂編碼的方式,則此功能不需使用!";
        return out;
    }
    // The locks come before the asset numbers are read, so no allocation can fall between the
    // reading and the rewrite. Being declared before the transaction guard, they are released
    // after it has ended.
    CounterLocks locks(session);
    if (!locks.take()) {
        out.status = RebuildResult::Status::InUse;
        out.message = "W資產編號計數檔使用中,請稍後再試";
        return out;
    }
    db::DbResult read;
    std::vector<std::string> numbers;
    read = db::scanRows(session, "SELECT astno FROM asset", {}, [&](const db::ScannedRow& asset) {
        numbers.push_back(asset.value(0).text());
        return true;
    });
    out.plan = planCounterRebuild(mode, letter, numbers);
    const auto failed = [&](const db::DbResult& r) {
        out.status = RebuildResult::Status::Failed;
        out.message = "S存檔不成功,請重存!";
        (void)r;
        return out;
    };
    if (!read.ok()) return failed(read);
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return failed(tx.beginResult());
    // Both tables are emptied though only the mode's own table is refilled, so no counters of
    // another mode remain.
    for (const char* table : kTables)
        if (auto w = db::deleteWhere(session, table); !w.ok()) return failed(w.result);
    std::size_t next = 0;
    // An empty plan inserts nothing, and the run still commits with both tables empty.
    auto written = db::insertRows(session, out.plan.table, {out.plan.keyField, "seqno"}, [&](std::vector<db::Value>& row) {
        if (next >= out.plan.rows.size()) return false;
        const CounterRow& c = out.plan.rows[next++];
        row = {db::Value::character(c.key), db::Value::character(c.serial)};
        return true;
    });
    if (!written.ok()) return failed(written.result);
    if (auto r = tx.commit(); !r.ok()) return failed(r);
    out.status = RebuildResult::Status::Done;
    out.message = "S 轉檔完成!";
    return out;
}

}  // namespace orlex::maintenance
