// Interfaces come from getifaddrs, names from getaddrinfo; no command is run.
#include "platform/host/HostAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace orlex::host {
namespace {

// Reads the workstation's name and IPv4 addresses from the system and resolves other hosts through
// a replaceable HostResolver. Addresses travel as four bytes in network order, made by bytesOf
// from the socket structures and turned into text by ipv4Text. GetLoIp picks from the interface
// list, while GetHostIP trims the name here, falls back to the workstation's own and asks the
// resolver.
std::string_view trimmedBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

Ipv4Bytes bytesOf(const in_addr& address) {
    Ipv4Bytes bytes{};
    // s_addr already lies in memory in network order, so a plain copy puts the first octet in
    // bytes[0] on any processor.
    std::memcpy(bytes.data(), &address.s_addr, 4);
    return bytes;
}

class GetaddrinfoResolver final : public HostResolver {
public:
    std::optional<Ipv4Bytes> resolveIpv4(const std::string& hostName) const override {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        // Naming one socket type keeps getaddrinfo from listing the same address once for each
        // type.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(hostName.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
        std::optional<Ipv4Bytes> result;
        for (const addrinfo* a = found; a && !result; a = a->ai_next) {
            if (a->ai_family == AF_INET && a->ai_addr)
                result = bytesOf(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr);
        }
        // The bytes were copied into result, so the list can be freed before the return.
        freeaddrinfo(found);
        return result;
    }
};

}  // namespace

const HostResolver& systemResolver() {
    static const GetaddrinfoResolver resolver;
    return resolver;
}

std::uint32_t b2dword(const Ipv4Bytes& b) {
    // Each byte is widened before its shift; as a plain int, a top byte of 128 or more would reach
    // the sign bit. {192,168,1,10} gives 192 + 43008 + 65536 + 167772160 = 167880896.
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

Ipv4Bytes dword2b(std::uint32_t v) {
    // Each conversion keeps the low eight bits, which makes this the exact inverse of b2dword.
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}

std::string ipv4Text(const Ipv4Bytes& b) {
    return std::to_string(b[0]) + "." + std::to_string(b[1]) + "." + std::to_string(b[2]) + "." + std::to_string(b[3]);
}

std::string workstationName() {
    char name[256] = {};
    // The buffer starts zeroed and its last byte is withheld from gethostname, so the name ends in
    // a zero byte even when cut.
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
}

std::optional<std::vector<std::string>> workstationAddresses() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::nullopt;
    std::vector<std::string> addresses;
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
        // getifaddrs may list an interface with a null address, so that test must come before the
        // family is read.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        addresses.push_back(ipv4Text(bytesOf(reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr)));
    }
    freeifaddrs(list);
    return addresses;
}

std::string GetLoIp() {
    const auto addresses = workstationAddresses();
    if (!addresses) return {};
    // "!!!!" means the listing worked and found nothing; callers can tell it from the empty string
    // of a failed listing.
    return addresses->empty() ? std::string("!!!!") : addresses->front();
}

HostAddress GetHostIP(std::string_view hostName, const HostResolver& resolver) {
    std::string name(trimmedBlanks(hostName));
    if (name.empty()) name = workstationName();
    HostAddress result;
    if (const auto address = resolver.resolveIpv4(name)) {
        result.found = true;
        result.text = ipv4Text(*address);
        return result;
    }
    result.text = "0.0.0.0, host : " + name + " 無法解析 IP 位址";
    result.warning = "W " + result.text;
    return result;
}

}  // namespace orlex::host
