// The lowest or highest value of a field over all rows of a table, by a query.
#pragma once

#include <QString>
#include <optional>

#include "platform/db/DataSession.h"

namespace orlex::framework {

class ExtremeValue {
public:
    enum class Which { Lowest, Highest };
    // nullopt when the table has no rows, or the table or field is unknown.
    static std::optional<db::Value> of(db::DataSession& session, const QString& table, const QString& field, Which which);
};

}  // namespace orlex::framework
