// Name-to-address resolution, behind a seam so tests never reach a name server.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace orlex::host {

using Ipv4Bytes = std::array<std::uint8_t, 4>;  // network order

class HostResolver {
public:
    virtual ~HostResolver() = default;
    // The first IPv4 address of the host, nullopt when the name does not resolve.
    virtual std::optional<Ipv4Bytes> resolveIpv4(const std::string& hostName) const = 0;
};

// getaddrinfo of this workstation.
const HostResolver& systemResolver();

}  // namespace orlex::host
