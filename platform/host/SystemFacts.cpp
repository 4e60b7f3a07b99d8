// The live workstation's facts.
#include "platform/host/SystemFacts.h"

#include <QString>
#include <QSysInfo>
#include <cstdlib>

namespace orlex::host {
namespace {

// Qt answers "unknown" when it cannot tell the product type or version. Each of the two then falls
// back to the kernel's value on its own.
class LiveSystemFacts final : public SystemFacts {
public:
    std::string platformName() const override {
        const QString product = QSysInfo::productType();
        return (product == QStringLiteral("unknown") ? QSysInfo::kernelType() : product).toStdString();
    }
    std::string platformVersion() const override {
        const QString version = QSysInfo::productVersion();
        return (version == QStringLiteral("unknown") ? QSysInfo::kernelVersion() : version).toStdString();
    }
    std::string cpuArchitecture() const override { return QSysInfo::currentCpuArchitecture().toStdString(); }
    std::optional<std::string> environment(const char* name) const override {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        // Copied because a later change of the environment may invalidate the pointer from getenv.
        // A variable set to nothing gives an empty string, not nullopt.
        return std::string(value);
    }
};

}  // namespace

const SystemFacts& systemFacts() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const LiveSystemFacts facts;
    return facts;
}

}  // namespace orlex::host
