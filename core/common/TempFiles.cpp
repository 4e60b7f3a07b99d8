// Temporary names over the platform's unique-name function.
#include "core/common/TempFiles.h"

#include "platform/text/TempNameGenerator.h"

namespace orlex::core {

TempFiles::TempFiles(AppState& state, NameSource names)
    : state_(state), names_(std::move(names)) {
    if (!names_) names_ = [] { return QString::fromStdString(text::TempNameGenerator::process().next()); };
}

QString TempFiles::tempfile(const QString& kind) {
    state_._xalias = names_();
    if (kind == QStringLiteral("F")) return state_.resolvedTempPath() + state_._xalias;
    return state_._xalias;
}

}  // namespace orlex::core
