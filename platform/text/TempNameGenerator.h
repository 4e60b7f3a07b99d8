// Unique names for temporary tables and cursors. A name is "_", nine base-36
// characters of the clock (milliseconds, strictly rising within a process), three
// of the host name and at least four of the process id, so that processes sharing
// one temporary folder never make the same name. Letters are lower case (file names).
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace orlex::text {

class TempNameGenerator {
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since 1970-01-01 UTC

    // The system clock, this machine's host name and this process's id.
    TempNameGenerator();
    // A test seam: a given clock, host name and process id.
    TempNameGenerator(Clock clock, std::string host, std::int64_t processId);

    // A name no earlier call of this generator gave.
    std::string next();

    // The generator of this process.
    static TempNameGenerator& process();

private:
    Clock clock_;
    std::string suffix_;  // host and process part
    std::int64_t last_ = -1;
    std::mutex mutex_;
};

// A new unique name. For kind "F" the result is `tempFolder` followed by the name
// (a path for a temporary table); for any other kind ("C": a cursor alias, an id)
// the name alone. The bare name also goes to *name when given.
std::string tempName(std::string_view kind, std::string_view tempFolder = {}, std::string* name = nullptr);

}  // namespace orlex::text
