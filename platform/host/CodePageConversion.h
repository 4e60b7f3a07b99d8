// Chinese text between the Big5 and GB code pages, with the Traditional/Simplified
// character mapping, and the conversion of a table's text values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlex::host {

// Big5 bytes to GB bytes; with `simplified` the characters are also mapped to their
// Simplified forms. The result has exactly as many bytes as the input: a shorter
// mapping is padded with blanks, a longer one cut at a character boundary.
std::string big2gb(std::string_view big5, bool simplified);
// GB bytes to Big5 bytes with the characters mapped to Traditional; same length rule.
std::string gb2big(std::string_view gb);

// The conversions of a table's text fields, by code page name ("BIG", "GB", "GB2").
enum class TableCodeConversion {
    ToTraditional,       // "BIG": gb2big
    ToSimplified,        // "GB": big2gb with the Simplified mapping
    ToGbSameCharacters,  // "GB2": big2gb without it
};

// The conversion a code page names, in any case; nullopt for any other name.
std::optional<TableCodeConversion> tableCodeConversion(std::string_view codePage);

// One stored text value (UTF-8, as the database keeps it) as the conversion leaves
// it. The value passes through the source code page, so a character that page cannot
// hold becomes "?", as it would in a file of that code page.
std::string convertStoredText(std::string_view utf8, TableCodeConversion conversion);

// Converts every value in place; false, and nothing changed, for an unknown code page.
bool setdb_code(std::vector<std::string>& values, std::string_view codePage);

}  // namespace orlex::host
