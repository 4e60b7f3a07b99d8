// Case-insensitive store of report variables.
#include "platform/report/engine/ReportVariables.h"

namespace orlex::report {

// Used by both set and get, so " nTotpage " and "NTOTPAGE" reach the same entry.
QString ReportVariables::key(std::string_view name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size())).trimmed().toLower();
}

// Setting a name again replaces its value, which is how ReportTotals refreshes its totals.
void ReportVariables::set(std::string_view name, ReportValue value) { values_.insert(key(name), std::move(value)); }

std::optional<ReportValue> ReportVariables::get(std::string_view name) const {
    const auto it = values_.constFind(key(name));
    if (it == values_.cend()) return std::nullopt;
    return *it;
}

}  // namespace orlex::report
