// Operating system, bitness, remote session and the error display's text.
#pragma once

#include <string>
#include <string_view>

#include "platform/host/SystemFacts.h"

namespace orlex::host {

// Platform name and version in upper case ("DEBIAN 12"); "(Unknown)" when the
// platform does not tell its name.
std::string operatingSystemText(const SystemFacts& facts = systemFacts());

// True on a 64-bit system (the processor architecture names 64 bits).
bool is64BitSystem(const SystemFacts& facts = systemFacts());

// The operating-system text, a blank and "(64-bit)" or "(32-bit)".
std::string getOS(const SystemFacts& facts = systemFacts());

// True when the program runs in a remote session: an RDP session (XRDP_SESSION),
// an SSH login (SSH_CONNECTION, SSH_CLIENT) or a display on another host.
bool ISTS(const SystemFacts& facts = systemFacts());

// The five lines of the error display, separated by carriage returns.
std::string errHandler(long long errorNumber, std::string_view message, std::string_view failingLine,
                       std::string_view program, long long lineNumber);

}  // namespace orlex::host
