// The stored counter a NumberAllocator advances: one value read fresh and written back
// inside a short write transaction of the store's own.
#pragma once

#include <optional>
#include <string>

namespace orlex::db {

class CounterStore {
public:
    virtual ~CounterStore() = default;

    // Each returns false on failure and leaves a message in error.
    virtual bool begin(std::string& error) = 0;  // starts the write transaction
    virtual std::optional<std::string> read(std::string& error) = 0;  // the value as stored now
    virtual bool write(const std::string& value, std::string& error) = 0;
    virtual bool commit(std::string& error) = 0;
    virtual void rollback() = 0;  // after a failed step; must not fail
};

}  // namespace orlex::db
