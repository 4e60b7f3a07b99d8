/*
 * Freezes the generator's clock and fixes its host and process number, so each test varies just
 * the input it is about. The last test goes through tempName instead, which builds a whole path.
 */
#include "platform/text/TempNameGenerator.h"

#include <gtest/gtest.h>

#include <set>

using namespace orlex::text;

namespace {
TempNameGenerator fixedClock(std::int64_t ms, std::string host, std::int64_t pid) {
    // The lambda keeps its own copy of ms, so the clock stays usable after this helper returns.
    return TempNameGenerator([ms] { return ms; }, std::move(host), pid);
}
constexpr std::int64_t kJan2024 = 1704067200000;
}

TEST(TempName, RisesWithinAProcessEvenOnAStoppedClock) {
    auto generator = fixedClock(kJan2024, "ws01", 4242);
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) names.insert(generator.next());
    // The set drops repeats, so a single duplicate among the 100 names would lower the count.
    EXPECT_EQ(names.size(), 100u);
    const std::string name = *names.begin();
    EXPECT_EQ(name.front(), '_');
    EXPECT_EQ(name.size(), 17u);
    EXPECT_EQ(name.find_first_not_of("_0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST(TempName, DiffersAcrossProcessesAndHostsAtTheSameMoment) {
    const std::string a = fixedClock(kJan2024, "ws01", 100).next();
    const std::string b = fixedClock(kJan2024, "ws01", 101).next();
    const std::string c = fixedClock(kJan2024, "ws02", 100).next();
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a.substr(0, 10), b.substr(0, 10));  // the clock part is shared
    EXPECT_EQ(a, fixedClock(kJan2024, "WS01", 100).next());  // host names ignore case
}

TEST(TempName, KindFGivesAPathUnderTheFolder) {
    std::string name;
    const std::string path = tempName("F", "/tmp/work/", &name);
    // The folder already ends in a slash; name receives the bare file name without it.
    EXPECT_EQ(path, "/tmp/work/" + name);
    EXPECT_EQ(name.front(), '_');
    const std::string alias = tempName("C", "/tmp/work/");
    EXPECT_EQ(alias.front(), '_');
    EXPECT_NE(alias, name);
}
