// Property classifications without a window: the range save of the classification
// window (at-sign rows dropped, repeated codes refused, the loaded range replaced), the
// range delete, and the CSV import (the file's lines read and checked, merged into the
// table by one of three modes). Every write is one transaction: all or nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/DataSession.h"
#include "platform/db/TableWrites.h"
#include "platform/office/SheetRows.h"

namespace orlex::reference {

struct Classification {
    std::string asfixno;
    std::string asfixname;
    std::string kindno;
    int nusey = 0;
    std::string unit;
    std::string confrem;
};

constexpr int kClassificationCodeWidth = 20;

// A from/to range of codes, both ends included; codes compare as if padded to 20.
struct CodeRange {
    std::string first;
    std::string last;
    bool contains(const std::string& code) const;
};

// ---- range save
struct RangeSavePlan {
    std::vector<Classification> rows;     // to write, in grid order, blank codes dropped
    std::optional<std::string> duplicate; // a code two rows hold, padded to 20: nothing is written
};
// Drops the rows whose name (leading blanks aside) begins with "@", checks the codes in
// code order (a blank code counts), then drops the rows with a blank code.
RangeSavePlan planRangeSave(std::vector<Classification> grid);
// Deletes the stored rows in `range`, then writes each row by its code: a stored row of
// that code (outside the range) is overwritten, else the row is added.
db::DbResult saveRange(db::DataSession& session, const CodeRange& range, const std::vector<Classification>& rows);

// ---- range delete
db::WriteCount deleteRange(db::DataSession& session, const CodeRange& range);

// ---- import
enum class ImportMode { Replace = 1, Ignore = 2, Reload = 3 };

// The path names a CSV file: it holds ".CSV" in any case.
bool isCsvPath(const std::string& path);

struct ImportFile {
    std::vector<Classification> rows;
    // 1-based line numbers (the header is line 1) of the lines that refuse the import.
    std::vector<int> blankCodes, repeatedCodes, badLives;
    bool stopped = false;  // the progress stopped the reading: no rows
    bool ok() const { return blankCodes.empty() && repeatedCodes.empty() && badLives.empty() && !stopped; }
};
// The data lines of the file's text (UTF-8 or Big5 by text::decodeUtf8OrBig5; quoted CSV
// by office::CsvReader; the header skipped, blank lines skipped),
// texts cut to their field widths, with the checks that refuse the import.
// Read in one pass; `progress`, when set, is told the bytes read and may stop the reading.
ImportFile readImportFile(const std::string& text, const office::ReadProgress& progress = {});
// Told how many rows have been written, now and then; false gives the write up.
using WriteProgress = std::function<bool(long written, long total)>;
// Merges the rows into the table: Replace makes every file code hold the file's values,
// Ignore adds only codes not yet stored, Reload makes the table hold just the file's rows.
// One transaction; a write the progress gave up is rolled back (the result Busy).
db::DbResult importClassifications(db::DataSession& session, ImportMode mode, const std::vector<Classification>& rows,
                                   const WriteProgress& progress = {});

// The sample file's only line.
std::string sampleImportHeader();

}  // namespace orlex::reference
