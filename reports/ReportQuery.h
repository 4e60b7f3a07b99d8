// One report's query: the statement and its bound parameters.
#pragma once

#include <string>

#include "platform/db/Record.h"

namespace orlex::reports {

struct ReportQuery {
    std::string sql;
    db::Params params;
};

}  // namespace orlex::reports
