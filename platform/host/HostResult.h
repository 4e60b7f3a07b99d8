// Outcome of a host or office facility: a code and a message, never an exception.
// The message is meant for the user as it stands; no secret ever goes into it.
#pragma once

#include <string>
#include <utility>

namespace orlex::host {

enum class HostCode {
    Ok,
    Absent,        // the facility or program does not exist on this workstation
    InvalidInput,  // the caller's values cannot be used (empty, malformed, unsafe)
    Failed,        // the facility was there and refused or broke down
};

struct HostResult {
    HostCode code = HostCode::Ok;
    std::string message;

    bool ok() const { return code == HostCode::Ok; }
    explicit operator bool() const { return ok(); }

    static HostResult success() { return {}; }
    static HostResult failure(HostCode c, std::string m) { return {c, std::move(m)}; }
};

}  // namespace orlex::host
