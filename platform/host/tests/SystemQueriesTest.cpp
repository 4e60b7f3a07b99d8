// Operating-system text, remote sessions, error text, addresses and keyboard layouts.
#include <gtest/gtest.h>

#include <map>

#include "platform/host/HostAddresses.h"
#include "platform/host/KeyboardLayouts.h"
#include "platform/host/SystemQueries.h"

using namespace orlex::host;

namespace {

// Checks the host queries against canned facts and canned name look-ups, so the expected text does
// not depend on the machine running the tests. Each fake keeps its answers in public fields; a
// test fills them and passes the fake to the function under test. Calls that leave the fake out,
// such as getOS() or GetHostIP("localhost"), ask the running machine instead.
class FakeFacts final : public SystemFacts {
public:
    std::string name, version, architecture;
    std::map<std::string, std::string> env;
    std::string platformName() const override { return name; }
    std::string platformVersion() const override { return version; }
    std::string cpuArchitecture() const override { return architecture; }
    // A key missing from the map gives nullopt, a key stored with an empty string gives that
    // string, so a test can tell an unset variable from a blank one.
    std::optional<std::string> environment(const char* key) const override {
        const auto it = env.find(key);
        if (it == env.end()) return std::nullopt;
        return it->second;
    }
};

class FakeResolver final : public HostResolver {
public:
    std::map<std::string, Ipv4Bytes> hosts;
    // Mutable because the look-up is const yet has to leave a trace for the test to read.
    mutable std::string asked;
    std::optional<Ipv4Bytes> resolveIpv4(const std::string& name) const override {
        // Noted before the search, so a name that is not in the map is recorded too.
        asked = name;
        const auto it = hosts.find(name);
        if (it == hosts.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace

TEST(SystemQueries, OperatingSystemTextAndBitness) {
    FakeFacts facts;
    facts.name = "debian";
    facts.version = "12";
    facts.architecture = "x86_64";
    EXPECT_EQ(getOS(facts), "DEBIAN 12 (64-bit)");
    facts.architecture = "i386";
    EXPECT_EQ(getOS(facts), "DEBIAN 12 (32-bit)");
    facts.architecture = "arm64";
    // Without a version the blank in front of it goes as well: one blank, not two, stands before
    // the bitness.
    facts.version.clear();
    EXPECT_EQ(getOS(facts), "DEBIAN (64-bit)");
    facts.name.clear();
    EXPECT_EQ(getOS(facts), "(Unknown) (64-bit)");
    EXPECT_FALSE(getOS().empty());
}

TEST(SystemQueries, RemoteSession) {
    struct Case { std::map<std::string, std::string> env; bool remote; };
    // A display with no host part, or with "unix", is local; "officepc:10.0" names another
    // machine. XRDP_SESSION makes ":10" remote all the same, and a blank SSH_CLIENT counts for
    // nothing.
    const Case cases[] = {
        {{}, false},
        {{{"DISPLAY", ":0"}}, false},
        {{{"DISPLAY", "unix:0"}}, false},
        {{{"DISPLAY", "officepc:10.0"}}, true},
        {{{"SSH_CONNECTION", "10.0.0.2 5000 10.0.0.1 22"}}, true},
        {{{"XRDP_SESSION", "1"}, {"DISPLAY", ":10"}}, true},
        {{{"SSH_CLIENT", ""}}, false},
    };
    for (const Case& c : cases) {
        FakeFacts facts;
        facts.env = c.env;
        EXPECT_EQ(ISTS(facts), c.remote);
    }
}

TEST(SystemQueries, ErrorText) {
    // The parts are joined by a bare carriage return, and the program name, though passed before
    // the line number, comes last.
    EXPECT_EQ(errHandler(1426, "OLE error", "x = y", "kvsub", 12),
              "Error number: 1426\rError message: OLE error\rLine of code with error: x = y\r"
              "Line number of error: 12\rProgram with error: kvsub");
}

TEST(HostAddresses, BytesAndAddressText) {
    // The first byte is the lowest: {0, 0, 0, 1} is 1 * 2^24 = 16777216.
    EXPECT_EQ(b2dword({1, 0, 0, 0}), 1u);
    EXPECT_EQ(b2dword({0, 0, 0, 1}), 16777216u);
    EXPECT_EQ(b2dword({0x78, 0x56, 0x34, 0x12}), 0x12345678u);
    EXPECT_EQ(dword2b(0x12345678u), (Ipv4Bytes{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(ipv4Text({192, 168, 0, 10}), "192.168.0.10");
}

TEST(HostAddresses, NamedHostAddressOrFailureText) {
    FakeResolver resolver;
    resolver.hosts["fileserver"] = {10, 1, 2, 3};
    // The fake matches exact keys, so this is found only if the blanks around the name are removed
    // before the look-up.
    const HostAddress found = GetHostIP("  fileserver ", resolver);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.text, "10.1.2.3");
    EXPECT_TRUE(found.warning.empty());

    const HostAddress missing = GetHostIP("nowhere", resolver);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.text, "0.0.0.0, host : nowhere 無法解析 IP 位址");
    EXPECT_EQ(missing.warning, "W 0.0.0.0, host : nowhere 無法解析 IP 位址");

    // The result is dropped on purpose: what counts is the name the resolver was asked for.
    GetHostIP("", resolver);
    EXPECT_EQ(resolver.asked, workstationName());
    // The real resolver answers localhost from the hosts file.
    EXPECT_EQ(GetHostIP("localhost").text, "127.0.0.1");
}

TEST(HostAddresses, WorkstationAddressesLeaveOutLoopback) {
    const auto addresses = workstationAddresses();
    ASSERT_TRUE(addresses.has_value());
    for (const std::string& a : *addresses) EXPECT_NE(a.rfind("127.", 0), 0u) << a;
    EXPECT_EQ(GetLoIp(), addresses->empty() ? std::string("!!!!") : addresses->front());
}

TEST(KeyboardLayouts, ReportAbsent) {
    EXPECT_FALSE(KeyboardLayouts::available());
    EXPECT_EQ(KeyboardLayouts::loadStartupLayouts().code, HostCode::Absent);
    const HostResult switched = KeyboardLayouts::activate(KeyboardLayouts::kChineseHandle);
    EXPECT_EQ(switched.code, HostCode::Absent);
    EXPECT_FALSE(switched.message.empty());
}
