// The existence check of a typed code against the table that owns it, and the verdict
// of a code field's validation from it (new main keys, unknown codes let through).
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/db/DataSession.h"

namespace orlex::framework {

struct CodeFieldSettings {
    QString table;           // pshowselect
    QString keyField;        // pshowkey
    QString order;           // pshoworder: the tag of the index search
    bool mainKey = false;    // pmainkey
    bool letUnknownThrough = false;  // pexitcond
};

enum class CodeLookup {
    Query,        // the rows whose key equals the code padded or cut to the key's width
    IndexSearch,  // a seek of the trimmed code on the tag of the open table
};

enum class CodeVerdict { Accepted, RefusedExisting, RefusedUnknown };

class CodeCheck {
public:
    // Whether a row of the table holds the code; nullopt when the table, its key field or
    // (for the index search) its open cursor and tag cannot be found.
    static std::optional<bool> exists(db::DataSession& session, const CodeFieldSettings& settings, CodeLookup lookup,
                                      const QString& code);

    // The validation of a code field in edit state `state`. The pick mark in `pfuture2`
    // ("WINDOWS") lets one validation pass unchecked and is cleared by it.
    static CodeVerdict validate(db::DataSession& session, const CodeFieldSettings& settings, CodeLookup lookup,
                                const QString& code, int state, QVariant& pfuture2);
};

}  // namespace orlex::framework
