// A one-row counter in a plain SQLite file, for exercising NumberAllocator across
// processes. No busy timeout: a transaction that overlaps another fails at once.
#pragma once

#include "platform/db/locks/CounterStore.h"

struct sqlite3;

namespace orlex::db::testing {

class SqliteCounterStore : public CounterStore {
public:
    // create: make the table and its row when missing (not while others use the file).
    SqliteCounterStore(const std::string& path, bool create);
    ~SqliteCounterStore() override;

    bool begin(std::string& error) override;
    std::optional<std::string> read(std::string& error) override;
    bool write(const std::string& value, std::string& error) override;
    bool commit(std::string& error) override;
    void rollback() override;

private:
    bool run(const char* sql, std::string& error);
    sqlite3* db_ = nullptr;
};

}  // namespace orlex::db::testing
