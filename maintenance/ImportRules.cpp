// The field-mapped import's rules.
#include "maintenance/ImportRules.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/text/Big5.h"
#include "platform/text/Date.h"
#include "platform/text/StringFunctions.h"

namespace orlex::maintenance {

namespace {

// convertRow and fits branch on these letters, so a changed letter must change there too.
char typeLetter(db::FieldType t) {
    switch (t) {
    case db::FieldType::Character: return 'C';
    case db::FieldType::Numeric: return 'N';
    case db::FieldType::Date: return 'D';
    case db::FieldType::Memo: return 'M';
    case db::FieldType::Logical: return 'L';
    case db::FieldType::Integer: return 'I';
    }
    return 'C';
}

// "YYYYMMDD", and outside fixed-width files also "YYYY/MM/DD" and "YYYY-MM-DD".
std::optional<text::Date> dateOf(const std::string& value, bool textFile) {
    std::string digits = value;
    // Both separators must be the same character. The pieces at 0, 5 and 8 then join to eight
    // digits; any other ten-character text keeps its length and is refused by the size test.
    if (!textFile && value.size() == 10 && (value[4] == '/' || value[4] == '-') && value[7] == value[4])
        digits = value.substr(0, 4) + value.substr(5, 2) + value.substr(8, 2);
    if (digits.size() != 8) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    // stoi cannot throw here, as the text is known to be eight plain digits.
    return text::Date::make(std::stoi(digits.substr(0, 4)), std::stoi(digits.substr(4, 2)), std::stoi(digits.substr(6, 2)));
}

// Whether the number, rounded to the field's decimals, fits its width.
bool fits(const text::Decimal& n, const ImportField& f) {
    // The bound is the largest 32-bit integer, tested on the absolute value, so -2147483648 is
    // refused as well.
    if (f.type == 'I') return n.rounded(0).abs() <= text::Decimal(2147483647LL);
    // The sign and the decimal point take up width too: with length 6 and 2 decimals, 999.99 fits,
    // while 1000.00 and -999.99 need 7 characters and do not.
    return int(n.toString(f.decimals).size()) <= f.length;
}

}  // namespace

// The extension is searched for anywhere in the path, so a name ending in .xlsx passes for the
// sheet kind too.
bool importKindMatches(const std::string& path, office::ImportKind kind) {
    const char* ext = kind == office::ImportKind::FixedWidth ? ".TXT" : kind == office::ImportKind::Csv ? ".CSV" : ".XLS";
    return text::upper(path).find(ext) != std::string::npos;
}

std::vector<ImportField> structureList(const db::TableDef& table) {
    std::vector<ImportField> out;
    // A date is listed with 8 whatever width the table definition gives, because its text form is
    // YYYYMMDD and this length later becomes the column width of a fixed-width file.
    for (const db::FieldDef& f : table.fields)
        out.push_back({text::upper(f.name), typeLetter(f.type), f.type == db::FieldType::Date ? 8 : f.width, f.decimals, f});
    return out;
}

// The pointer leads into `structure` and is good only while that vector is alive and unchanged.
const ImportField* findImportField(const std::vector<ImportField>& structure, const std::string& typed) {
    const std::string name = text::upper(text::alltrim(typed));
    for (const ImportField& f : structure)
        if (f.name == name) return &f;
    return nullptr;
}

// The order matters beyond layout: applyImport takes the first column as the key.
ColumnList buildColumnList(const std::vector<std::string>& mapNames, const std::vector<ImportField>& structure) {
    ColumnList out;
    std::unordered_set<std::string> seen;
    for (const std::string& typed : mapNames) {
        const std::string name = text::alltrim(typed);
        if (name.empty()) continue;
        // Tested before the lookup, so an unknown name typed twice is reported too. The names
        // "code", "" and "CODE" give the duplicate "CODE" and no columns at all.
        if (!seen.insert(text::upper(name)).second) {
            out.duplicate = name;
            out.columns.clear();
            return out;
        }
        if (const ImportField* f = findImportField(structure, name)) out.columns.push_back(*f);
    }
    return out;
}

// One width per column in the same order, since convertRow pairs cell i with column i.
std::vector<int> fixedWidths(const std::vector<ImportField>& columns) {
    std::vector<int> widths;
    for (const ImportField& f : columns) widths.push_back(f.type == 'M' ? 0 : f.length);
    return widths;
}

ConvertedFile convertRows(const std::vector<office::SheetRow>& rows, const std::vector<ImportField>& columns,
                          office::ImportKind kind) {
    ConvertedFile out;
    out.rows.reserve(rows.size());
    for (const office::SheetRow& row : rows) convertRow(row, columns, kind, &out);
    return out;
}

// Pushes exactly one value per column whatever the cell holds, so values[i] belongs to columns[i];
// applyImport relies on this when it takes the first value as the key and passes the rest on by
// position. Bad cells are recorded and the row is still added, leaving the decision to the caller.
void convertRow(const office::SheetRow& row, const std::vector<ImportField>& columns, office::ImportKind kind,
                ConvertedFile* file) {
    ConvertedFile& out = *file;
    const bool textFile = kind == office::ImportKind::FixedWidth;
    {
        SourceRow source;
        source.line = row.line;
        source.values.reserve(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const ImportField& f = columns[i];
            // A row with fewer cells than columns reads as empty text for the remaining columns.
            const std::optional<office::Cell>& cell = i < row.cells.size() ? row.cells[i] : std::nullopt;
            const std::string raw = cell ? cell->text : std::string();
            const auto missing = [&] {
                source.missing.push_back(f.field.name);
                ++out.missingValues;
            };
            switch (f.type) {
            case 'N':
            case 'I': {
                const std::string t = text::alltrim(raw);
                // A blank cell is a plain 0 and is not counted as missing; only text that does not
                // parse is.
                std::optional<text::Decimal> n = t.empty() ? std::optional<text::Decimal>(text::Decimal(0)) : text::Decimal::parse(t);
                // For a whole-number field 3.0 passes, while 3.5 is treated as missing and becomes
                // 0 instead of being rounded.
                if (n && f.type == 'I' && !(*n == n->rounded(0))) n.reset();  // whole numbers only
                if (!n) {
                    missing();
                    n = text::Decimal(0);
                } else if (!fits(*n, f)) {
                    // The value is still pushed below, although it does not fit. applyImport
                    // receives only the rows and never sees this list, so the caller has to look
                    // at it before writing.
                    out.overflows.push_back("line " + std::to_string(row.line) + " field " + f.field.name);
                }
                source.values.push_back(f.type == 'I' ? db::Value::integer(int(n->rounded(0).toLongLong()))
                                                      : db::Value::numeric(n->rounded(f.decimals)));
                break;
            }
            case 'D': {
                const std::string t = text::alltrim(raw);
                // As with numbers, blank gives the empty date silently, and only an unreadable
                // date counts as missing.
                std::optional<text::Date> d = t.empty() ? std::optional<text::Date>(text::Date()) : dateOf(t, textFile);
                if (!d) {
                    missing();
                    d = text::Date();
                }
                source.values.push_back(db::Value::date(*d));
                break;
            }
            case 'M':
                source.values.push_back(db::Value::memo(raw));
                break;
            default: {
                // Trailing blanks go first so that padding is not reported as a cut: "AB   " in a
                // field of length 2 is stored whole as "AB".
                const std::string value = text::rtrim(raw);
                std::string fitted = text::big5Cut(value, f.length);
                if (fitted.size() < value.size()) {
                    source.cut.push_back(f.field.name);
                    ++out.cutValues;
                }
                source.values.push_back(db::Value::character(std::move(fitted)));
            }
            }
        }
        // a double-byte character across a column end of a fixed-width line
        if (row.cut && source.cut.empty()) {
            source.cut.push_back("(column end)");
            ++out.cutValues;
        }
        out.rows.push_back(std::move(source));
    }
}

ConvertedFile readConverted(const std::string& path, office::ImportKind kind, const std::vector<ImportField>& columns,
                            const office::ReadProgress& progress, office::SheetRead* read) {
    ConvertedFile out;
    *read = office::readImportFile(path, kind, fixedWidths(columns), [&](office::SheetRow&& row) {
        convertRow(row, columns, kind, &out);
        return true;
    }, progress);
    // A failed or stopped reading drops the rows converted so far, so part of a file cannot be
    // mistaken for the whole.
    if (!read->ok() || read->stopped) out = {};
    return out;
}

// Sorts the rows in memory into updates and appends first, and only then opens the transaction.
// Every row needs its values in the order of `columns`, the key first. The lists hold pointers
// into `rows`, which must stay unchanged during the call. The counts are complete before the first
// write, so after a failure they tell what was planned, not what is stored.
db::DbResult applyImport(db::DataSession& session, const std::string& table, const std::vector<ImportField>& columns,
                         const std::vector<SourceRow>& rows, ExistingKey mode, ImportCounts* counts,
                         const WriteProgress& progress) {
    ImportCounts local;
    ImportCounts& n = counts ? *counts : local;
    n = {};
    n.read = long(rows.size());
    if (columns.empty()) return db::DbResult::failure(db::DbCode::InvalidValue, "no column to import");
    const std::string keyField = columns.front().field.name;

    // The keys the live rows hold, trailing blanks aside; letter case counts.
    std::unordered_set<std::string> stored;
    {
        db::DbResult read;
        db::Cursor* keys = session.query("SELECT " + keyField + " FROM " + table, {}, "import_keys", &read);
        if (!keys) return read;
        // Trimmed the same way as the file's keys below; otherwise a key padded in the table would
        // look new and be appended a second time.
        for (keys->goTop(); !keys->eof(); keys->skip()) stored.insert(text::rtrim(keys->value(keyField).text()));
        session.close("import_keys");
    }
    // One entry per key in file order: the values to append or to write over the stored row.
    std::vector<const SourceRow*> appends, updates;
    std::unordered_map<std::string, std::size_t> appended, updated;
    for (const SourceRow& row : rows) {
        const std::string key = text::rtrim(row.values.front().text());
        if (stored.count(key)) {
            if (mode == ExistingKey::Skip) {
                ++n.skipped;
                continue;
            }
            // The last row of a key wins but each one is counted: three file rows for one stored
            // key make a single update and add 3 to replaced.
            if (auto it = updated.find(key); it != updated.end()) updates[it->second] = &row;
            else {
                updated.emplace(key, updates.size());
                updates.push_back(&row);
            }
            ++n.replaced;
            continue;
        }
        // For a new key that occurs twice, Skip keeps the first row (appended 1, skipped 1) and
        // Replace keeps the second (appended 1, replaced 1). Each row raises exactly one count, so
        // the three add up to read.
        if (auto it = appended.find(key); it != appended.end()) {
            // a key the import appended earlier: skipped, or its new row overwritten
            if (mode == ExistingKey::Skip) {
                ++n.skipped;
            } else {
                appends[it->second] = &row;
                ++n.replaced;
            }
            continue;
        }
        appended.emplace(key, appends.size());
        appends.push_back(&row);
        ++n.appended;
    }

    std::vector<std::string> fields;
    for (const ImportField& f : columns) fields.push_back(f.field.name);
    // Empty when only the key is mapped; there is then nothing to overwrite, so the update pass is
    // left out and its rows do not enter the total.
    const std::vector<std::string> valueFields(fields.begin() + 1, fields.end());
    // Every so many rows the progress hears how far the write is and may stop it.
    constexpr long kReportEvery = 20000;
    const long total = long((valueFields.empty() ? 0 : updates.size()) + appends.size());
    long written = 0;
    bool stopped = false;
    // Asked once per row by both passes, which share the one count: with 45000 rows the progress
    // is called at 20000 and 40000. Once stopped it keeps answering false.
    const auto goOn = [&] {
        if (progress && ++written % kReportEvery == 0 && !progress(written, total)) stopped = true;
        return !stopped;
    };
    const db::DbResult userStop = db::DbResult::failure(db::DbCode::Busy, "the import was stopped");
    // Every return before the commit leaves the guard to roll the transaction back.
    db::TransactionGuard tx(session);
    if (!tx.beginResult().ok()) return tx.beginResult();
    if (!valueFields.empty() && !updates.empty()) {
        std::size_t next = 0;
        auto w = db::updateByKey(session, table, keyField, valueFields, [&](std::vector<db::Value>& values) {
            if (next >= updates.size() || !goOn()) return false;
            values = updates[next++]->values;  // the key first, then the mapped fields
            return true;
        });
        if (!w.ok()) return w.result;
    }
    std::size_t next = 0;
    auto w = db::insertRows(session, table, fields, [&](std::vector<db::Value>& values) {
        if (next >= appends.size() || !goOn()) return false;
        values = appends[next++]->values;
        return true;
    });
    if (!w.ok()) return w.result;
    // A stop looks like the end of the rows to the writers, which then report success, so it has
    // to be tested here. After a stop during the updates the append pass has already received no
    // row.
    if (stopped) return userStop;
    // The closing report is also the last chance to stop: false here still discards everything
    // written.
    if (progress && !progress(total, total)) return userStop;
    return tx.commit();
}

}  // namespace orlex::maintenance
