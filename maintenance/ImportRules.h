// The field-mapped import of assets and suppliers without a window: the kind check, the
// structure list and the column list of the field map, the conversion of the file's
// cells to typed values, and the applier that merges the rows into the target table in
// one transaction (skip or replace an existing key).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/DbResult.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"
#include "platform/office/ImportFileReader.h"

namespace orlex::db { class DataSession; }

namespace orlex::maintenance {

// The path names a file of the kind: its upper-cased form holds ".TXT", ".CSV" or ".XLS".
bool importKindMatches(const std::string& path, office::ImportKind kind);

// One field of the target, as the structure list shows it.
struct ImportField {
    std::string name;  // upper case
    char type = 'C';   // C, N, D, M or I
    int length = 0;
    int decimals = 0;
    db::FieldDef field;  // the target's definition
};
std::vector<ImportField> structureList(const db::TableDef& table);
// The field named (letter case aside), or nullptr.
const ImportField* findImportField(const std::vector<ImportField>& structure, const std::string& typed);

// The columns of the map's non-blank rows in row order, or the first name (as typed) that
// an earlier non-blank row already holds. Names are checked against the structure when
// typed, so an unknown name here is left out.
struct ColumnList {
    std::vector<ImportField> columns;
    std::optional<std::string> duplicate;
};
ColumnList buildColumnList(const std::vector<std::string>& mapNames, const std::vector<ImportField>& structure);

// The fixed-width layout of the columns: C and N their length, D 8, M and I their listed length.
std::vector<int> fixedWidths(const std::vector<ImportField>& columns);

// A source row: one value per column, ready to write (a missing value already 0, the
// empty date or empty text); its line and the columns that were cut or missing.
struct SourceRow {
    int line = 0;
    std::vector<db::Value> values;
    std::vector<std::string> cut, missing;  // field names
};
struct ConvertedFile {
    std::vector<SourceRow> rows;
    // "line L field F": numbers too large for their field; the import stops on any
    std::vector<std::string> overflows;
    long cutValues = 0, missingValues = 0;
};
ConvertedFile convertRows(const std::vector<office::SheetRow>& rows, const std::vector<ImportField>& columns,
                          office::ImportKind kind);
// One row converted and added to `file`, for a reading that hands rows over one by one.
void convertRow(const office::SheetRow& row, const std::vector<ImportField>& columns, office::ImportKind kind,
                ConvertedFile* file);

// Reads the file in one pass, each record converted as it is read (the records themselves
// are not kept); `progress`, when set, is told the bytes read and may stop the reading,
// which `read->stopped` then says. `read` holds the failure, the encoding and no rows.
ConvertedFile readConverted(const std::string& path, office::ImportKind kind, const std::vector<ImportField>& columns,
                            const office::ReadProgress& progress, office::SheetRead* read);

enum class ExistingKey { Skip = 1, Replace = 2 };

// Told how many of the rows have been written, now and then; false gives the write up
// (rolled back, the result Busy: the user stopped it).
using WriteProgress = std::function<bool(long written, long total)>;

struct ImportCounts {
    long read = 0, appended = 0, replaced = 0, skipped = 0;
};
// Merges the rows into the table by the key (column 1): a key not held by a live row is
// appended (in replace mode a later row of the same key overwrites the new row's values),
// an existing key is skipped or its mapped fields overwritten. One transaction, forced.
db::DbResult applyImport(db::DataSession& session, const std::string& table, const std::vector<ImportField>& columns,
                         const std::vector<SourceRow>& rows, ExistingKey mode, ImportCounts* counts,
                         const WriteProgress& progress = {});

}  // namespace orlex::maintenance
