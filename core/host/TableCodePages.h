// Converts the text of every character and memo field of a table between the Big5 and
// GB code pages, all rows in one transaction: either every value is converted or the
// table stays as it was.
#pragma once

#include <QString>

#include "core/common/Outcome.h"
#include "core/common/TableHelpers.h"
#include "platform/db/DataSession.h"

namespace orlex::core {

class TableCodePages {
public:
    TableCodePages(TableHelpers& tables, db::DataSession& session) : tables_(tables), session_(session) {}

    // `codePage` "BIG" (to Traditional), "GB" (to Simplified) or "GB2" (GB code page,
    // same characters), in any case; any other converts nothing. The table is opened
    // exclusively (it must not be open in this session) and closed again; the alias
    // selected before is selected again.
    Outcome setdb_code(const QString& ctablename, const QString& codePage);

private:
    TableHelpers& tables_;
    db::DataSession& session_;
};

}  // namespace orlex::core
