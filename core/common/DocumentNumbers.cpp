// Preview and take of document numbers over the counter table.
#include "core/common/DocumentNumbers.h"

#include "platform/db/Cursor.h"
#include "platform/db/locks/NumberAllocator.h"
#include "platform/db/locks/TableCounterStore.h"
#include "platform/text/StringFunctions.h"

namespace orlex::core {

namespace {

// At most `count` characters from character `from` (0-based) on; a character outside the
// basic plane counts as one.
QString characters(const QString& s, qsizetype from, qsizetype count) {
    // Splitting into whole code points keeps a surrogate pair together. A text shorter than asked
    // gives a shorter or empty part, so callers need no length check.
    const QList<uint> all = s.toUcs4();
    const QList<uint> part = all.mid(from, count);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), part.size());
}

}  // namespace

// The first character is skipped whatever it is: "A00041" gives 41.
long DocumentNumbers::serialOf(const QString& number) {
    // By characters, whatever the letter's script: a Chinese letter is one character.
    return long(text::val(characters(number, 1, 5).toStdString()).toLongLong());
}

// Only the serial of the stored value is used; the letter comes from the caller. Stored "A00041"
// with prefix "B" gives "B00042".
QString DocumentNumbers::nextNumber(const QString& stored, const QString& prefix) {
    const long serial = serialOf(stored) + 1;
    // Stored 99998 still yields 99999; stored 99999 would yield 100000, a sixth digit, so the
    // empty text tells the caller to refuse.
    if (serial > kLastSerial) return {};
    // An empty prefix becomes one blank and a longer one is cut to its first character, so the
    // serial stays at characters 2 to 6, where serialOf reads it.
    return characters(prefix, 0, 1).leftJustified(1, QLatin1Char(' ')) +
           QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'));
}

// Shared by preview and take. The leading "W" only picks the message window, so the returned
// outcome carries the text without it.
DocumentNumbers::Number DocumentNumbers::refused(const QString& field) {
    const QString text = QStringLiteral("單據編號(%1)已達 %2,無法再自動編號,請洽系統管理員").arg(field).arg(kLastSerial);
    messages_.msgbox(QStringLiteral("W") + text);
    return {Outcome::failure(Outcome::Code::Refused, text), {}};
}

// Leaves the cursor on the counter row, adding a blank one to an empty table. The lock is
// requested only when the first look finds no row.
Outcome DocumentNumbers::ensureRow(const QString& alias) {
    db::Cursor* counter = session_.cursor(alias.toStdString());
    counter->goTop();
    if (!counter->eof()) return Outcome::success();
    const Outcome locked = tables_.lockfdb();
    if (!locked.ok()) return locked;
    // Another workstation may have added the row while this one waited for the lock.
    counter->refresh();
    // This second look, made under the lock, keeps two workstations from each adding a row.
    counter->goTop();
    db::DbResult appended = db::DbResult::success();
    if (counter->eof()) appended = counter->appendBlank();
    // Unlocked before the append result is checked, so a failed append does not keep the lock.
    tables_.unlockdb();
    if (!appended) return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(appended.message));
    counter->goTop();
    return Outcome::success();
}

// Any type other than "1" is a preview. Both ways compute the number with nextNumber, so a preview
// equals the next take unless another take comes between.
DocumentNumbers::Number DocumentNumbers::getbotno(const QString& table, const QString& field, const QString& prefix,
                                                  const QString& type, const QString&) {
    const std::string previous = session_.selectedAlias();
    const QString alias = table.trimmed().toLower();
    Number result;
    // Every exit after the table was opened goes through here. The counter cursor belongs to the
    // closed table, so its values must be read beforehand.
    const auto finish = [&]() {
        tables_.close(alias);
        if (!previous.empty()) session_.select(previous);
    };
    if (Outcome opened = tables_.openfile(table); !opened.ok()) {
        if (!previous.empty()) session_.select(previous);
        return {opened, {}};
    }
    db::Cursor* counter = session_.cursor(alias.toStdString());
    // Checked first because the store and the preview both address the counter by this field name.
    if (counter->fieldIndex(field.toStdString()) < 0) {
        finish();
        return {Outcome::failure(Outcome::Code::NotFound, QStringLiteral("%1 沒有欄位 %2").arg(table, field)), {}};
    }
    if (Outcome row = ensureRow(alias); !row.ok()) {
        finish();
        return {row, {}};
    }

    if (type == QStringLiteral("1")) {
        db::TableCounterStore store(*counter, field.toStdString());
        db::NumberAllocator allocator(locks_, db::TableCounterStore::lockFileOf(session_, counter->sourceName()),
                                      counter->sourceName());
        // Set inside the callback to tell a used-up counter from other failures: only the former
        // gets the message of refused().
        bool atLast = false;
        // The allocator hands the stored value to the callback and gets back the value to write,
        // or nothing when the take is to be refused.
        const db::NumberTaken taken =
            allocator.take(store, [&](const std::string& stored, std::string& refusal) -> std::optional<std::string> {
                const QString next = nextNumber(QString::fromStdString(stored), prefix);
                if (next.isEmpty()) {
                    atLast = true;
                    refusal = "last serial reached";
                    return std::nullopt;
                }
                return next.toStdString();
            });
        finish();
        if (atLast) return refused(field);
        // A cancelled take keeps its own code, so the caller can tell it from a failure.
        if (!taken.taken()) {
            const auto code = taken.status == db::NumberTaken::Status::Cancelled ? Outcome::Code::Cancelled
                                                                                 : Outcome::Code::Failed;
            return {Outcome::failure(code, QString::fromStdString(taken.message)), {}};
        }
        result.number = QString::fromStdString(taken.value);
        return result;
    }

    // Computed before finish(), which closes the table the value is read from.
    result.number = nextNumber(QString::fromStdString(counter->value(field.toStdString()).text()), prefix);
    finish();
    if (result.number.isEmpty()) return refused(field);
    return result;
}

}  // namespace orlex::core
