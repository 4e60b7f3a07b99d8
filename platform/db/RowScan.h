// Reading a query's rows once, in order, without a cursor: for rules that turn each row
// into a record of their own (a posting's lines), where a snapshot cursor would first hold
// or copy every row of the result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/db/DbResult.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"

namespace orlex::db {

class DataSession;
class Statement;

// The current row of a scan. Columns are typed as a query cursor types them: by the
// table column they name, else by their values. Valid only during the visit.
class ScannedRow {
public:
    ScannedRow(const Statement& statement, const std::vector<FieldDef>& fields, const std::vector<bool>& typed)
        : statement_(statement), fields_(fields), typed_(typed) {}
    int columns() const { return static_cast<int>(fields_.size()); }
    // The column's name in lower case, and its place by name without regard to case (-1
    // when the query has none).
    const std::string& name(int column) const { return fields_[static_cast<std::size_t>(column)].name; }
    int column(const std::string& name) const;
    Value value(int column) const;
    Value value(const std::string& name) const { return value(column(name)); }

private:
    const Statement& statement_;
    const std::vector<FieldDef>& fields_;
    const std::vector<bool>& typed_;
};

// Returns false to stop the scan (which then succeeds).
using RowVisitor = std::function<bool(const ScannedRow& row)>;

// Runs the SELECT (the engine's dialect, ":name" parameters from params) and visits its
// rows as SQLite steps them; nothing is held between rows.
DbResult scanRows(DataSession& session, const std::string& sql, const Params& params, const RowVisitor& visit);

}  // namespace orlex::db
