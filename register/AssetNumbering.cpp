// Layouts of the eight numbering modes, the keyed counters and the card's preview and take.
#include "register/AssetNumbering.h"

#include "core/common/AppState.h"
#include "core/common/DocumentNumbers.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/db/locks/CounterStore.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

#include <functional>

namespace orlex::assets {

NumberingMarks NumberingMarks::from(const core::AppState& state) {
    NumberingMarks m;
    // toInt gives 0 for a blank or non-numeric mark, and the next line sends a number outside 0 to
    // 7 the same way, so an unusable setting means mode 0.
    m.mode = state.getmark(300, 1).trimmed().toInt();
    if (m.mode < 0 || m.mode > 7) m.mode = 0;
    // Kept untrimmed: document() passes it on as stored, while number() trims it for itself.
    m.letter = state.getmark(301, 1);
    m.categoryFive = state.getmark(350, 1) == QStringLiteral("1");
    m.nameFromCategory = state.get2mark(54, 1) == QStringLiteral("1");
    return m;
}

// Codes longer than their share are cut and shorter ones are not padded. Category "ABCDEF", letter
// "X" and classification "123456" give "ABCDX12345", or "ABCDEX12345" when categoryFive is set.
QString AssetNumbering::compositePrefix(const QString& category, const QString& letter, const QString& classification,
                                        bool categoryFive) {
    return category.trimmed().left(categoryFive ? 5 : 4) + letter.trimmed() + classification.trimmed().left(5);
}

// Chooses the counter row and the digit count for the mode. Modes 2, 6 and 7 share one row per
// classification, and modes 3 and 4 one per category, so a change of mode within such a group goes
// on from the serial already reached.
std::optional<CounterKey> AssetNumbering::counterKey(const NumberSource& s) const {
    switch (marks_.mode) {
    case 2: return CounterKey{"asfseqno1", "asfixno", s.classification.trimmed(), 6};
    case 6:
    case 7: return CounterKey{"asfseqno1", "asfixno", s.classification.trimmed(), 4};
    case 3: return CounterKey{"asfseqno2", "kindno", s.category.trimmed(), 6};
    case 4: return CounterKey{"asfseqno2", "kindno", s.category.trimmed(), 5};
    // The whole prefix is stored in the kindno column, so each combination of category, letter and
    // classification counts on its own.
    case 5:
        return CounterKey{"asfseqno2", "kindno", compositePrefix(s.category, s.letter, s.classification, marks_.categoryFive),
                          5};
    default: return std::nullopt;
    }
}

// With letter "A", classification "C01" and serial 12, mode 2 gives "AC01-000012", mode 7
// "C01-0012" and mode 6 "C010012". The digits are padded but never cut, so the caller keeps the
// serial within lastSerial(width). Modes 0 and 1 have no key and give an empty string.
QString AssetNumbering::number(const NumberSource& s, long serial) const {
    const std::optional<CounterKey> key = counterKey(s);
    if (!key) return {};
    const QString digits = QStringLiteral("%1").arg(serial, key->width, 10, QLatin1Char('0'));
    const QString letter = marks_.letter.trimmed();
    switch (marks_.mode) {
    case 2: return letter + s.classification.trimmed() + QLatin1Char('-') + digits;
    case 3: return letter + s.category.trimmed() + QLatin1Char('-') + digits;
    case 7: return s.classification.trimmed() + QLatin1Char('-') + digits;
    // In mode 5 the letter is already part of the key and comes from the source, not from the
    // marks.
    default: return key->key + digits;  // 4, 5, 6
    }
}

// Tests just the code the mode counts by. Mode 5 insists on the category alone; its letter and
// classification may be blank and simply add nothing to the prefix.
QString AssetNumbering::blankRefusal(const NumberSource& s) const {
    switch (marks_.mode) {
    case 2:
    case 6:
    case 7: return s.classification.trimmed().isEmpty() ? QStringLiteral("S 分類代號未輸入,請檢查") : QString();
    case 3:
    case 4:
    case 5: return s.category.trimmed().isEmpty() ? QStringLiteral("S 財產類別未輸入,請檢查") : QString();
    default: return {};
    }
}

QString AssetNumbering::prompt() const {
    switch (marks_.mode) {
    case 2:
    case 6:
    case 7: return QStringLiteral("astnoasf");
    case 3:
    case 4: return QStringLiteral("astnokind");
    case 5: return QStringLiteral("astnokindlt");
    default: return {};
    }
}

namespace {

// One key's row of a keyed counter table, read fresh and written inside the take's own
// transaction; a key without a row gets one.
class KeyedCounterStore : public db::CounterStore {
public:
    // The key is bound once as :k and serves both the read and the update. Table and field names
    // are joined into the SQL as text, so they must be fixed names and never typed input.
    KeyedCounterStore(db::DataSession& session, std::string table, std::string keyField, std::string seqField, QString key)
        : session_(session), table_(std::move(table)), keyField_(std::move(keyField)), seqField_(std::move(seqField)),
          key_(std::move(key)) {
        params_.set("k", db::Value::character(key_.toStdString()));
    }

    bool begin(std::string& error) override {
        // The counter commits in a transaction of its own, so a number stays used up even when the
        // card's save later rolls back. That cannot work inside a transaction already open, hence
        // the refusal.
        if (session_.inTransaction()) {
            error = table_ + ": a number is taken before the save's transaction begins";
            return false;
        }
        const db::DbResult begun = session_.begin();
        if (!begun) error = begun.message;
        return begun.ok();
    }
    // Keeps two cases apart: a failed query returns nullopt with an error, while a key without a
    // row returns an empty string, which counts as serial 0. It also sets found_, so it has to run
    // before write().
    std::optional<std::string> read(std::string& error) override {
        db::DbResult result;
        const auto stored = session_.queryValue(
            "SELECT " + seqField_ + " FROM " + table_ + " WHERE " + keyField_ + " = :k ORDER BY rowid LIMIT 1", params_,
            &result);
        if (!result) {
            error = result.message;
            return std::nullopt;
        }
        found_ = stored.has_value();
        return stored ? stored->text() : std::string();
    }
    bool write(const std::string& value, std::string& error) override {
        db::WriteCount w;
        // found_ comes from the read in the same take and decides between changing the row and
        // adding the key's first one.
        if (found_) {
            w = db::updateWhere(session_, table_, {db::FieldAssignment::set(seqField_, db::Value::character(value))},
                                keyField_ + " = :k", params_);
        } else {
            w = db::insertRows(session_, table_, {keyField_, seqField_},
                               std::vector<std::vector<db::Value>>{{db::Value::character(key_.toStdString()),
                                                                    db::Value::character(value)}});
        }
        // A statement that succeeds but touches no row is a failure too; otherwise the number
        // would be handed out with the counter unmoved, and the next take would start from the
        // same value.
        if (!w.ok()) error = w.result.message;
        else if (w.rows < 1) error = table_ + ": the counter row was not written";
        return w.ok() && w.rows >= 1;
    }
    bool commit(std::string& error) override {
        const db::DbResult committed = session_.commit();
        if (!committed) error = committed.message;
        return committed.ok();
    }
    void rollback() override {
        if (session_.inTransaction()) session_.rollback();
    }

private:
    db::DataSession& session_;
    std::string table_, keyField_, seqField_;
    QString key_;
    db::Params params_;
    bool found_ = false;
};

long serialOf(const std::string& stored) { return long(text::val(stored).toLongLong()); }

// The width is a minimum: serial 12 at width 6 gives "000012", and a longer serial would keep all
// its digits.
std::string digits(long serial, int width) {
    return QStringLiteral("%1").arg(serial, width, 10, QLatin1Char('0')).toStdString();
}

// Reads the key's serial (no lock) or takes through the allocator with `next` deciding
// the value to store under the lock.
db::NumberTaken takeKeyed(db::DataSession& session, const std::string& table, const std::string& keyField,
                          const std::string& seqField, const QString& key, const db::NumberAllocator::NextValue& next) {
    // The store handles a single key, but the lock file belongs to the table, so takes for
    // different keys of one table wait for each other.
    KeyedCounterStore store(session, table, keyField, seqField, key);
    db::NumberAllocator allocator(session.locks(), db::TableCounterStore::lockFileOf(session, table), table);
    return allocator.take(store, next);
}

std::optional<long> readKeyed(db::DataSession& session, const std::string& table, const std::string& keyField,
                              const std::string& seqField, const QString& key, QString* error) {
    db::Params p;
    p.set("k", db::Value::character(key.toStdString()));
    db::DbResult result;
    const auto stored = session.queryValue(
        "SELECT " + seqField + " FROM " + table + " WHERE " + keyField + " = :k ORDER BY rowid LIMIT 1", p, &result);
    if (!result) {
        if (error) *error = QString::fromStdString(result.message);
        return std::nullopt;
    }
    // A missing row is no error: the key has not been counted yet and its first number will be 1.
    return stored ? serialOf(stored->text()) : 0L;
}

// Gives the largest serial that fits the width: 9999 for 4 digits, 99999 for 5 and 999999 for 6.
long lastSerial(int width) {
    long last = 1;
    for (int i = 0; i < width; ++i) last *= 10;
    return last - 1;
}

}  // namespace

// Reserves a block when taking. With "000012" stored, tot 3 and seqlen 6, it stores "000015" and
// returns 12, so the caller holds serials 13 to 15.
std::optional<long> getbotn(db::DataSession& session, const std::string& table, const std::string& keyField,
                            const std::string& seqField, const QString& key, long tot, int seqlen, int type,
                            QString* error) {
    if (type != 1) return readKeyed(session, table, keyField, seqField, key, error);
    long last = 0;
    const db::NumberTaken taken = takeKeyed(session, table, keyField, seqField, key,
                                            [&](const std::string& stored, std::string&) -> std::optional<std::string> {
                                                // Captured under the lock, so the serial returned is
                                                // exactly the one the new value was computed from.
                                                last = serialOf(stored);
                                                return digits(last + tot, seqlen);
                                            });
    if (!taken.taken()) {
        if (error) *error = QString::fromStdString(taken.message);
        return std::nullopt;
    }
    return last;
}

// Compares the number exactly as given, without trimming.
bool AssetNumberer::inUse(const QString& number) const {
    db::Params p;
    p.set("n", db::Value::character(number.toStdString()));
    const auto found = session_.queryValue("SELECT count(*) FROM asset WHERE astno = :n", p);
    return found && found->number().toLongLong() > 0;
}

namespace {

AssetNumber refusal(const QString& message) { return {AssetNumber::Status::Refused, {}, message}; }

// The width is measured in Big5 bytes, a Chinese character counting as two. In mode 2 a letter,
// the dash and six digits take 8 of the 20, which leaves 12 for the classification.
QString tooLong(const QString& number) {
    return QStringLiteral("S資產編號(%1)超過%2碼,無法編號,請檢查類別或分類代號").arg(number).arg(kAssetNumberWidth);
}

QString exhausted(const CounterKey& key) {
    return QStringLiteral("S資產編號(%1)的流水號已達 %2,無法再自動編號,請洽系統管理員")
        .arg(key.key)
        .arg(lastSerial(key.width));
}

}  // namespace

// Common path of modes 2 to 7. The blank code and the width are checked before the counter is
// opened, so those refusals use up no number.
AssetNumber AssetNumberer::keyed(const NumberSource& source, bool store) {
    // Only a take refuses a blank code; a preview goes on and shows the number as the codes stand.
    if (const QString blank = numbering_.blankRefusal(source); store && !blank.isEmpty()) return refusal(blank);
    // The dereference relies on the mode being 2 to 7; preview() and take() send modes 0 and 1
    // elsewhere.
    const CounterKey key = *numbering_.counterKey(source);
    const long limit = lastSerial(key.width);
    // Widths do not depend on the serial's value, so the first number shows whether any fits.
    if (text::big5Width(numbering_.number(source, 1).toStdString()) > kAssetNumberWidth)
        return refusal(tooLong(numbering_.number(source, 1)));

    if (!store) {
        // A preview reserves nothing, so a plain read is enough: the take at Save reads the
        // counter again under its lock, and the save refuses a number already held.
        QString error;
        const std::optional<long> last = readKeyed(session_, key.table, key.keyField, "seqno", key.key, &error);
        if (!last) return {AssetNumber::Status::Failed, {}, QStringLiteral("W") + error};
        // Steps over serials held by assets: with 12 stored and 13 and 14 in use, the preview
        // shows 15. The limit is tested first, so the loop ends even if every serial is taken.
        long serial = *last + 1;
        while (serial <= limit && inUse(numbering_.number(source, serial))) ++serial;
        if (serial > limit) return refusal(exhausted(key));
        return {AssetNumber::Status::Ok, numbering_.number(source, serial), {}};
    }

    AssetNumber out;
    bool atLimit = false;
    const db::NumberTaken taken = takeKeyed(
        session_, key.table, key.keyField, "seqno", key.key,
        [&](const std::string& stored, std::string& why) -> std::optional<std::string> {
            // Numbers a live asset already holds are passed over under the same lock.
            for (long serial = serialOf(stored) + 1;; ++serial) {
                if (serial > limit) {
                    // Returning no value makes the take fail without storing anything. The flag
                    // lets the code after it tell a used-up series, which is Refused, from a
                    // database error, which is Failed.
                    atLimit = true;
                    why = "last serial reached";
                    return std::nullopt;
                }
                const QString number = numbering_.number(source, serial);
                if (inUse(number)) continue;
                out.number = number;
                // Stores the serial actually used, so the ones passed over are not tried again:
                // "0012" stored with 13 in use becomes "0014".
                return digits(serial, key.width);
            }
        });
    // Has to come before the general test, because a used-up series also counts as not taken and
    // would otherwise be reported as a failure.
    if (atLimit) return refusal(exhausted(key));
    // Returns a fresh result rather than out, which may already carry a number chosen before the
    // write or commit failed.
    if (!taken.taken()) return {AssetNumber::Status::Failed, {}, QStringLiteral("W") + QString::fromStdString(taken.message)};
    out.status = AssetNumber::Status::Ok;
    return out;
}

// Mode 0, numbered by the document counter. Type "0" asks getbotno for a preview and type "1" for
// a take.
AssetNumber AssetNumberer::document(bool store) {
    if (!documents_) return {AssetNumber::Status::Failed, {}, QStringLiteral("W asseqno")};
    const QString letter = numbering_.marks().letter;
    const auto next = [&](const QString& type) {
        return documents_->getbotno(QStringLiteral("asseqno"), QStringLiteral("astno"), letter, type);
    };
    if (!store) {
        const core::DocumentNumbers::Number n = next(QStringLiteral("0"));
        if (!n.outcome.ok()) return {AssetNumber::Status::Failed, {}, {}};  // getbotno has told the user
        QString number = n.number;
        // Works out the following numbers in memory, so the preview leaves the counter alone. An
        // empty result means there is no next number.
        while (inUse(number)) {
            number = core::DocumentNumbers::nextNumber(number, letter);
            if (number.isEmpty()) return {AssetNumber::Status::Failed, {}, {}};  // the take will say so
        }
        return {AssetNumber::Status::Ok, number, {}};
    }
    // Numbers a live asset holds (typed in mode 1, say) are passed over by taking again:
    // each take is atomic under the counter's lock, so the counter ends just past the
    // number used, as a pass-over under one lock would leave it. Every take must move the
    // serial on, so the search ends at the last serial at the latest; a counter that does
    // not move is reported instead of taken again.
    long previous = -1;
    for (;;) {
        const core::DocumentNumbers::Number n = next(QStringLiteral("1"));
        if (!n.outcome.ok()) return {AssetNumber::Status::Failed, {}, {}};  // getbotno has told the user
        if (!inUse(n.number)) return {AssetNumber::Status::Ok, n.number, {}};
        const long serial = core::DocumentNumbers::serialOf(n.number);
        // Takes giving serials 7 and then 8, both in use, carry on; another 8 is not above the
        // previous one and ends the loop.
        if (serial <= previous)
            return {AssetNumber::Status::Failed, {},
                    QStringLiteral("W資產編號計數器停在 %1,無法自動編號,請洽系統管理員").arg(n.number)};
        previous = serial;
    }
}

AssetNumber AssetNumberer::preview(const NumberSource& source) {
    switch (numbering_.marks().mode) {
    case 0: return document(false);
    // In mode 1 the user types the number, so there is nothing to propose and the empty number
    // counts as Ok.
    case 1: return {AssetNumber::Status::Ok, {}, {}};
    default: return keyed(source, false);
    }
}

// For modes other than 1, call this before the save opens its transaction, since the number is
// taken from a counter.
AssetNumber AssetNumberer::take(const NumberSource& source, const QString& typed) {
    switch (numbering_.marks().mode) {
    case 0: return document(true);
    case 1:
        if (typed.trimmed().isEmpty()) return refusal(QStringLiteral("S資產編號未輸入,不可存檔"));
        // Trimming only serves the blank test; the number goes back exactly as typed. Whether an
        // asset already holds it is not checked here but by the save, through inUse().
        return {AssetNumber::Status::Ok, typed, {}};
    default: return keyed(source, true);
    }
}

}  // namespace orlex::assets
