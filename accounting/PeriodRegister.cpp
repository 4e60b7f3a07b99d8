// Peek and take over a period register through the engine's number allocator.
#include "accounting/PeriodRegister.h"

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/locks/CounterStore.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/TableCounterStore.h"
#include "accounting/WorkArea.h"

#include <utility>

namespace orlex::accounting {

namespace {

// Issues the next free numbers of a period from a register table. peek scans the register and lets
// following work out the numbers, with no write. take runs the same two steps through the engine's
// allocator: PeriodCounterStore supplies begin, read, write, commit and rollback, and a callback
// turns the serial just read into numbers. The Scan made by read is shared state: lastSerial and
// write depend on it, so read has to come first.
constexpr const char* kField = "seqno";

}  // namespace

// The register row of one prefix as the allocator's counter: the scan is read fresh inside
// the take's transaction, and the row found is overwritten (or one appended).
class PeriodCounterStore : public db::CounterStore {
public:
    PeriodCounterStore(PeriodRegister& owner, const NumberLayout& layout) : owner_(owner), layout_(layout) {}

    int lastSerial() const { return scan_.lastSerial; }

    bool begin(std::string& error) override {
        db::DataSession& session = owner_.session_;
        // Commit and rollback here act on the session's own transaction, so one opened by the
        // caller must not be running.
        if (session.inTransaction()) {
            error = owner_.table_ + ": a number is taken before the save's transaction begins";
            return false;
        }
        const db::DbResult begun = session.begin();
        if (!begun) error = begun.message;
        return begun.ok();
    }
    std::optional<std::string> read(std::string& error) override {
        scan_ = owner_.scan(layout_);
        if (!scan_.ok) {
            error = scan_.error;
            return std::nullopt;
        }
        // A period without a row reads as serial 0, for example "13050000", so the search for a
        // number starts at 1.
        return layout_.stored(scan_.lastSerial);
    }
    bool write(const std::string& value, std::string& error) override {
        WorkArea table(owner_.session_, "_register_write");
        db::Cursor* c = table.use(owner_.table_);
        if (!c) {
            error = table.result().message;
            return false;
        }
        db::DbResult written = db::DbResult::success();
        // The record number comes from the scan in read. Zero means the period has no row yet, so
        // one is appended and the rows of other periods stay as they are.
        if (scan_.recno != 0) {
            if (!c->goRecord(scan_.recno)) written = db::DbResult::failure(db::DbCode::NotFound, owner_.table_ + ": the register row is gone");
        } else {
            written = c->appendBlank();
        }
        // Each step runs only if the one before succeeded, so error carries the first failure.
        if (written) written = c->replace(kField, db::Value::character(value));
        // In a buffered cursor the replaced value has to be sent to the table before the commit.
        if (written && c->buffering() != db::Buffering::None) written = c->tableUpdate(db::UpdateScope::AllRows, true);
        if (!written) error = written.message;
        return written.ok();
    }
    bool commit(std::string& error) override {
        const db::DbResult committed = owner_.session_.commit();
        if (!committed) error = committed.message;
        return committed.ok();
    }
    void rollback() override {
        if (owner_.session_.inTransaction()) owner_.session_.rollback();
    }

private:
    PeriodRegister& owner_;
    const NumberLayout& layout_;
    PeriodRegister::Scan scan_;
};

PeriodRegister::PeriodRegister(db::DataSession& session, std::string table, std::string usedTable,
                               std::string usedField)
    : session_(session), table_(std::move(table)), usedTable_(std::move(usedTable)), usedField_(std::move(usedField)) {}

PeriodRegister::Scan PeriodRegister::scan(const NumberLayout& layout) const {
    Scan out;
    WorkArea table(session_, "_register_scan");
    db::Cursor* c = table.use(table_);
    if (!c) {
        out.ok = false;
        out.error = table.result().message;
        return out;
    }
    // The greatest value in character order; with equal lengths that is the greatest serial.
    for (c->goTop(); !c->eof(); c->skip()) {
        const std::optional<int> serial = layout.serialOf(c->value(kField).text());
        // The recno test lets a row with serial 0 count as found, so write reuses it instead of
        // appending a second row. Of two rows with the same serial the first is kept.
        if (serial && (out.recno == 0 || *serial > out.lastSerial)) {
            out.lastSerial = *serial;
            out.recno = c->recno();
        }
    }
    return out;
}

RegisterNumbers PeriodRegister::following(const NumberLayout& layout, int lastSerial, int count) const {
    RegisterNumbers out;
    std::set<std::string> used;
    // With the last serial already reached there is nothing to look up, and the lower bound would
    // grow a digit: 99 + 1 gives "100".
    if (!usedTable_.empty() && lastSerial < layout.lastSerial()) {
        db::Params params;
        // The bounds carry the letter, as do the numbers compared in the loop below, because the
        // used field is matched against whole numbers and not register values.
        params.set("lo", db::Value::character(layout.number(lastSerial + 1)));
        params.set("hi", db::Value::character(layout.number(layout.lastSerial())));
        WorkArea area(session_, "_register_used");
        db::Cursor* c = area.query("SELECT " + usedField_ + " FROM " + usedTable_ + " WHERE " + usedField_ +
                                       " >= :lo AND " + usedField_ + " <= :hi",
                                   params);
        if (!c) {
            out.message = area.result().message;
            return out;
        }
        for (c->goTop(); !c->eof(); c->skip()) used.insert(c->value(0).text());
    }
    // Used numbers are passed over without counting: after serial 41, with 43 in use, a count of 2
    // gives 42 and 44.
    for (int serial = lastSerial + 1; int(out.numbers.size()) < count; ++serial) {
        // Too few serials left means none at all: the numbers found so far are dropped, so a
        // caller does not get part of the count.
        if (serial > layout.lastSerial()) {
            out.numbers.clear();
            out.status = RegisterNumbers::Status::Exhausted;
            return out;
        }
        std::string number = layout.number(serial);
        if (!used.count(number)) out.numbers.push_back(std::move(number));
    }
    out.status = RegisterNumbers::Status::Ok;
    return out;
}

RegisterNumbers PeriodRegister::peek(const NumberLayout& layout, int count) const {
    const Scan found = scan(layout);
    if (!found.ok) return {RegisterNumbers::Status::Failed, {}, found.error};
    return following(layout, found.lastSerial, count);
}

RegisterNumbers PeriodRegister::take(const NumberLayout& layout, int count) {
    const std::optional<db::TableDef> def = session_.tableDef(table_);
    if (!def) return {RegisterNumbers::Status::Failed, {}, table_ + ": no such table"};
    PeriodCounterStore store(*this, layout);
    db::NumberAllocator allocator(session_.locks(), db::TableCounterStore::lockFileOf(session_, table_), def->name);
    RegisterNumbers numbers;
    const db::NumberTaken taken =
        allocator.take(store, [&](const std::string&, std::string& refusal) -> std::optional<std::string> {
            numbers = following(layout, store.lastSerial(), count);
            if (!numbers.ok()) {
                refusal = numbers.message.empty() ? table_ + ": the period's serials are used up" : numbers.message;
                return std::nullopt;
            }
            // Only the last number is stored, without its letter, since serialOf accepts prefix
            // and digits alone. Skipped serials below it are not offered again.
            return numbers.numbers.back().substr(layout.letter.size());
        });
    if (taken.taken()) return numbers;
    // A refusal for want of serials keeps its own status; other refusals become Failed below and
    // carry the allocator's message.
    if (taken.status == db::NumberTaken::Status::Refused && numbers.status == RegisterNumbers::Status::Exhausted)
        return numbers;
    const auto status = taken.status == db::NumberTaken::Status::Cancelled ? RegisterNumbers::Status::Cancelled
                                                                           : RegisterNumbers::Status::Failed;
    return {status, {}, taken.message};
}

}  // namespace orlex::accounting
