// The writes of a transfer save and delete inside the caller's transaction: appending
// rows, setting or clearing the transferred mark of schedule rows with the number of rows
// changed (so the caller can tell that another workstation got there first), and removing
// a slip's rows.
#pragma once

#include "platform/db/DbResult.h"
#include "platform/db/Record.h"
#include "platform/text/Date.h"
#include "platform/text/Decimal.h"

#include <string>
#include <vector>

namespace orlex::db {
class DataSession;
}

namespace orlex::accounting {

class TransferWrites {
public:
    explicit TransferWrites(db::DataSession& session) : session_(session) {}

    // Appends the rows to the table; fields a record does not name stay empty.
    db::DbResult append(const std::string& table, const std::vector<db::Record>& rows);

    // A schedule row by asset number and period number.
    struct RowKey {
        std::string astno;
        text::Decimal period;
    };
    // UPDATE aspitem SET accmark = to[, depdate = depdate] WHERE (astno, secno) is one of
    // the rows AND accmark = from; the empty date leaves depdate alone. *changed counts
    // the rows changed.
    db::DbResult setMarks(const std::vector<RowKey>& rows, int from, int to, text::Date depdate, long* changed);

    // The schedule rows of the keys, staged as `kStage` with their record numbers (0 for a
    // key no live row has) for one query or update joined to them.
    static constexpr const char* kStage = "_transfer_rows";
    db::DbResult stageRows(const std::vector<RowKey>& rows);

    // Removes the rows whose field equals the value.
    db::DbResult removeWhere(const std::string& table, const std::string& field, const std::string& value);

private:
    db::DataSession& session_;
};

}  // namespace orlex::accounting
