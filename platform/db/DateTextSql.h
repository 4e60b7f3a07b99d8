// The text a stored date column (YYYYMMDD, empty for no date) shows in a date format, as
// an SQL expression, so that rows can be ordered or searched by what the user sees.
#pragma once

#include <optional>
#include <string>

#include "platform/text/DateFunctions.h"

namespace orlex::db {

// `column` is any SQL expression of a stored date; an empty or missing date gives `empty`,
// by default the empty date's own text in `format`.
std::string dateTextSql(const std::string& column, text::DateFormat format,
                        const std::optional<std::string>& empty = std::nullopt);

}  // namespace orlex::db
