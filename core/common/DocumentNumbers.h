// Document numbers from the one-row counter table: a one-character prefix and a
// five-digit serial read from characters 2 to 6 of the kind's counter field. A preview
// ("0") writes nothing; a take ("1") reads, increments and writes under the table's file
// lock in a short transaction of its own, so it must be called before the save begins.
#pragma once

#include <QString>

#include "core/common/Outcome.h"
#include "core/common/TableHelpers.h"

namespace orlex::core {

class DocumentNumbers {
public:
    static constexpr int kLastSerial = 99999;

    struct Number {
        Outcome outcome = Outcome::success();
        QString number;  // prefix and five digits when the outcome is ok
    };

    // Counters lock through the session's own lock manager.
    DocumentNumbers(TableHelpers& tables, Messages& messages, db::DataSession& session)
        : tables_(tables), messages_(messages), session_(session), locks_(session.locks()) {}

    // type "0" previews, "1" takes. A counter at its last serial is refused with a
    // message and Refused; nothing wraps round. `previous` is accepted for the callers'
    // sake and unused.
    Number getbotno(const QString& table, const QString& field, const QString& prefix, const QString& type,
                    const QString& previous = {});

    // The number after a stored counter value, or an empty text when it would pass the
    // last serial.
    static QString nextNumber(const QString& stored, const QString& prefix);
    // The serial of a number or a stored counter: its characters 2 to 6 as a number.
    static long serialOf(const QString& number);

private:
    Outcome ensureRow(const QString& alias);
    Number refused(const QString& field);

    TableHelpers& tables_;
    Messages& messages_;
    db::DataSession& session_;
    db::LockManager& locks_;
};

}  // namespace orlex::core
