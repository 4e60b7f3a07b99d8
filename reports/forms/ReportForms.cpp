#include "reports/forms/ReportForms.h"

#include <memory>

#include "reports/forms/passet1.h"
#include "reports/forms/pastkp.h"

namespace orlex::reports {
namespace {

std::unique_ptr<ReportWindow> make(const QString& name, const framework::FormEnvironment& environment,
                                   const framework::PrintSetterServices& services) {
    if (name == QStringLiteral("passet1")) return std::make_unique<passet1>(environment, services);
    if (name == QStringLiteral("pastkp")) return std::make_unique<pastkp>(environment, services);
    return nullptr;
}

}  // namespace

QStringList reportWindowNames() { return {QStringLiteral("passet1"), QStringLiteral("pastkp")}; }

bool openReportWindow(const QString& name, const framework::FormEnvironment& environment,
                      const framework::PrintSetterServices& services, const QVariantList& arguments) {
    std::unique_ptr<ReportWindow> window = make(name, environment, services);
    if (!window) return false;
    window->start(arguments);
    window->exec();
    return true;
}

}  // namespace orlex::reports
