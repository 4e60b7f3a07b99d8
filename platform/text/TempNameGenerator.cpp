// Clock-based unique names with a host and process part.
#include "platform/text/TempNameGenerator.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <chrono>

namespace orlex::text {

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::int64_t kEpoch2000 = 946684800000;  // 2000-01-01 in ms since 1970

// `value` in base 36, at least `minLength` characters, zero-filled on the left.
std::string base36(std::uint64_t value, std::size_t minLength) {
    std::string out;
    // The loop body runs before the test so that zero still yields one digit, "0"; 36 yields "10".
    do { out.insert(out.begin(), kDigits[value % 36]); value /= 36; } while (value > 0);
    if (out.size() < minLength) out.insert(0, minLength - out.size(), '0');
    return out;
}

std::uint64_t hostHash(std::string_view host) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : host) {
        // Folding ASCII capitals makes "PC1" and "pc1" hash alike. The cast in the next line keeps
        // bytes above 0x7F from being sign-extended into the upper hash bits.
        const char lower = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        hash = (hash ^ static_cast<unsigned char>(lower)) * 1099511628211ull;
    }
    return hash;
}

std::int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

TempNameGenerator::TempNameGenerator()
    : TempNameGenerator(systemMilliseconds, QSysInfo::machineHostName().toStdString(),
                        QCoreApplication::applicationPid()) {}

// The remainder is below 36^3 = 46656, so the host part is exactly three digits. The process id is
// only filled up to four: 4321 gives "03c1", and 1679616 or more takes a fifth digit.
TempNameGenerator::TempNameGenerator(Clock clock, std::string host, std::int64_t processId)
    : clock_(std::move(clock)),
      suffix_(base36(hostHash(host) % (36ull * 36 * 36), 3) +
              base36(std::uint64_t(processId < 0 ? -processId : processId), 4)) {}

std::string TempNameGenerator::next() {
    // The lock spans both the clock reading and the update of last_, so two threads cannot take
    // the same value.
    std::lock_guard lock(mutex_);
    std::int64_t now = clock_() - kEpoch2000;
    if (now < 0) now = 0;
    // A clock that stands still or steps back continues from last_: two calls in millisecond 5000
    // give 5000 and 5001.
    if (now <= last_) now = last_ + 1;
    last_ = now;
    return "_" + base36(std::uint64_t(now), 9) + suffix_;
}

TempNameGenerator& TempNameGenerator::process() {
    // A function-local static is initialised once even when threads race here, so callers share
    // one last_.
    static TempNameGenerator generator;
    return generator;
}

std::string tempName(std::string_view kind, std::string_view tempFolder, std::string* name) {
    std::string unique = TempNameGenerator::process().next();
    // The result is built before `unique` is moved out below. No separator is added, so
    // `tempFolder` must bring its own.
    std::string result = kind == "F" ? std::string(tempFolder) + unique : unique;
    if (name) *name = std::move(unique);
    return result;
}

}  // namespace orlex::text
