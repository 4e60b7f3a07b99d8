// The counter a NumberAllocator advances when it lives in a table: one field of the first
// row of an open table cursor, read fresh inside a write transaction of the cursor's
// session. A table with no row gets its blank row inside that transaction.
#pragma once

#include "platform/db/locks/CounterStore.h"

#include <string>

namespace orlex::db {

class Cursor;
class DataSession;

class TableCounterStore : public CounterStore {
public:
    // counter: a table cursor of the counter table; field: the counter's C field.
    TableCounterStore(Cursor& counter, std::string field);

    // The lock file of the container that holds table in session, or "" when none does.
    static std::string lockFileOf(const DataSession& session, const std::string& table);

    // Refused while the session is inside a transaction: the take commits on its own.
    bool begin(std::string& error) override;
    std::optional<std::string> read(std::string& error) override;
    bool write(const std::string& value, std::string& error) override;
    bool commit(std::string& error) override;
    void rollback() override;

private:
    Cursor& counter_;
    std::string field_;
};

}  // namespace orlex::db
