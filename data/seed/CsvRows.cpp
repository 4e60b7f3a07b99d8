// CSV reading and typed appending for the seed step.
#include "data/seed/CsvRows.h"

#include <charconv>
#include <fstream>

namespace orlex::data {

namespace {

// Loads a CSV file as text and writes its rows into a cursor, converting each cell by the type of
// its target field. readCsv cuts the file into lines and splitLine cuts these into cells, with the
// first non-blank line as the header. appendCsvRows then resolves the header against the cursor
// and passes each cell through valueFromText. Rows are written one at a time, so a caller that
// wants all or nothing must wrap the call in a transaction.
std::vector<std::string> splitLine(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote has to be tested before a closing one. The text "a ""b"", c",d gives
            // two cells: a "b", c and then d.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// Returns nullopt when the text does not fit the type. Empty text is accepted for every type
// handled here, giving the field's empty value for numbers and dates and false for logicals.
// Character width is not checked at this point.
std::optional<db::Value> valueFromText(const db::FieldDef& field, const std::string& text) {
    switch (field.type) {
    case db::FieldType::Character: return db::Value::character(text);
    case db::FieldType::Memo: return db::Value::memo(text);
    case db::FieldType::Numeric: {
        if (text.empty()) return db::Value::emptyOf(field);
        const auto number = text::Decimal::parse(text);
        if (!number) return std::nullopt;
        return db::Value::numeric(*number);
    }
    case db::FieldType::Integer: {
        if (text.empty()) return db::Value::emptyOf(field);
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars stops at the first character it cannot use, so the end must be checked too:
        // 12x parses as 12 but is refused here. 2147483648 is refused as out of range.
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return db::Value::integer(number);
    }
    case db::FieldType::Date: {
        if (text.empty()) return db::Value::emptyOf(field);
        const auto date = text::Date::fromDtos(text);
        if (!date) return std::nullopt;
        return db::Value::date(*date);
    }
    case db::FieldType::Logical:
        if (text == "1" || text == "T" || text == "t" || text == "true") return db::Value::logical(true);
        if (text.empty() || text == "0" || text == "F" || text == "f" || text == "false")
            return db::Value::logical(false);
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

db::DbResult readCsv(const std::filesystem::path& file, CsvTable& out) {
    // Binary mode keeps line ends as stored on any platform; the carriage return of a CRLF pair is
    // removed below.
    std::ifstream in(file, std::ios::binary);
    if (!in) return db::DbResult::failure(db::DbCode::NotFound, "Cannot read " + file.string());
    // Cleared after the file has opened, so a file that cannot be read leaves the caller's table
    // as it was.
    out = {};
    bool first = true;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // Blank lines are skipped, even before the header. As the file is read line by line, a
        // quoted cell cannot contain a line break.
        if (line.empty()) continue;
        if (first) {
            out.header = splitLine(line);
            first = false;
        } else {
            out.rows.push_back(splitLine(line));
        }
    }
    return db::DbResult::success();
}

db::DbResult appendCsvRows(db::Cursor& cursor, const CsvTable& csv, const std::string& sourceName) {
    std::vector<const db::FieldDef*> fields;
    // The whole header is resolved before the first append, so an unknown field name leaves the
    // cursor without new rows.
    for (const auto& name : csv.header) {
        const db::FieldDef* field = cursor.field(name);
        if (!field)
            return db::DbResult::failure(db::DbCode::InvalidValue,
                                         sourceName + ": " + cursor.sourceName() + " has no field " + name);
        fields.push_back(field);
    }
    for (size_t line = 0; line < csv.rows.size(); ++line) {
        const auto& row = csv.rows[line];
        const std::string where = sourceName + " line " + std::to_string(line + 2);
        if (row.size() != fields.size())
            return db::DbResult::failure(db::DbCode::InvalidValue, where + ": expected " +
                                                                       std::to_string(fields.size()) + " values");
        if (auto r = cursor.appendBlank(); !r) return r;
        for (size_t i = 0; i < fields.size(); ++i) {
            const auto value = valueFromText(*fields[i], row[i]);
            if (!value)
                return db::DbResult::failure(db::DbCode::InvalidValue,
                                             where + ": " + fields[i]->name + " cannot hold \"" + row[i] + "\"");
            if (auto r = cursor.replace(fields[i]->name, *value); !r)
                return db::DbResult::failure(r.code, where + ": " + r.message);
        }
    }
    return db::DbResult::success();
}

}  // namespace orlex::data
