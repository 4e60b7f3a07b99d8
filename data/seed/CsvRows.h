// Reads the seed CSV files and appends their rows to a cursor by field name.
#pragma once

#include "platform/db/Cursor.h"
#include "platform/db/DbResult.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orlex::data {

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Fields separated by commas; a field in double quotes may hold commas and doubled quotes.
db::DbResult readCsv(const std::filesystem::path& file, CsvTable& out);

// Appends one row per CSV line; every header name must be a field of the cursor, and
// every value must fit its field.
db::DbResult appendCsvRows(db::Cursor& cursor, const CsvTable& csv, const std::string& sourceName);

}  // namespace orlex::data
