// Named values a report can read besides the row: the caller's variables (criteria,
// nTotpage) and program-wide values. Names match without regard to case.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

#include "platform/report/engine/ReportValue.h"

namespace orlex::report {

class ReportVariables {
public:
    void set(std::string_view name, ReportValue value);
    std::optional<ReportValue> get(std::string_view name) const;
    bool contains(std::string_view name) const { return get(name).has_value(); }
    // Every name held, in lower case, in no particular order.
    QStringList names() const { return values_.keys(); }

private:
    static QString key(std::string_view name);
    QHash<QString, ReportValue> values_;
};

}  // namespace orlex::report
