// What the system queries read from the workstation, behind a seam so tests can set it.
#pragma once

#include <optional>
#include <string>

namespace orlex::host {

class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    // The platform's name and version, e.g. "debian" and "12"; empty when unknown.
    virtual std::string platformName() const = 0;
    virtual std::string platformVersion() const = 0;
    // The system's processor architecture, e.g. "x86_64", "arm64", "i386"; empty when unknown.
    virtual std::string cpuArchitecture() const = 0;
    // An environment variable, nullopt when it is not set.
    virtual std::optional<std::string> environment(const char* name) const = 0;
};

// The facts of this workstation (QSysInfo and the process environment).
const SystemFacts& systemFacts();

}  // namespace orlex::host
