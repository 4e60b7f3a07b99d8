// The workstation's name and IPv4 addresses, a named host's address, and the byte
// helpers that read addresses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/HostResolver.h"

namespace orlex::host {

// First byte lowest: b2dword({1,0,0,0}) == 1, b2dword({0,0,0,1}) == 16777216.
std::uint32_t b2dword(const Ipv4Bytes& bytes);
// The four bytes of a value, first byte lowest.
Ipv4Bytes dword2b(std::uint32_t value);
// Dotted decimal text of an address in network order.
std::string ipv4Text(const Ipv4Bytes& bytes);

// This workstation's host name.
std::string workstationName();
// The IPv4 addresses of the interfaces that are up, loopback left out, in interface order.
// Nullopt when the interfaces could not be listed.
std::optional<std::vector<std::string>> workstationAddresses();
// The first of workstationAddresses: "!!!!" when there is none, "" when the
// interfaces could not be listed.
std::string GetLoIp();

struct HostAddress {
    bool found = false;
    std::string text;     // the dotted address, or "0.0.0.0, " and the reason
    std::string warning;  // on failure the kind-W message ("W " + text) the caller shows
};

// The IPv4 address of `hostName` (trimmed; empty: this workstation's name).
HostAddress GetHostIP(std::string_view hostName, const HostResolver& resolver = systemResolver());

}  // namespace orlex::host
