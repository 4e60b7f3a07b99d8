// Temporary names over the platform's unique-name function.
#include "core/common/TempFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>

namespace orlex::core {
namespace {

// Clock, process and a per-run counter in base 36: distinct within a run and, through
// the process id, between workstations sharing a temporary folder.
QString uniqueName() {
    static std::atomic<unsigned long long> counter{0};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    unsigned long long seed = static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch() / 1000);
    seed = seed * 1000003ULL + static_cast<unsigned long long>(QCoreApplication::applicationPid()) * 7919ULL;
    seed = seed * 4096ULL + (counter++ % 4096ULL);
    QString name(10, QLatin1Char('_'));
    for (int i = 9; i >= 1; --i) {
        name[i] = QLatin1Char(digits[seed % 36]);
        seed /= 36;
    }
    return name;
}

}  // namespace

TempFiles::TempFiles(AppState& state, NameSource names)
    : state_(state), names_(names ? std::move(names) : NameSource(uniqueName)) {}

QString TempFiles::tempfile(const QString& kind) {
    state_._xalias = names_();
    if (kind == QStringLiteral("F")) return state_.resolvedTempPath() + state_._xalias;
    return state_._xalias;
}

}  // namespace orlex::core
