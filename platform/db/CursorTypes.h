// Small types shared by cursors and the data session: buffering modes, update scope,
// seek mode, buffered row state, and the report of an append-from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace orlex::db {

enum class Buffering { None, OptimisticRow, PessimisticRow, OptimisticTable, PessimisticTable };

inline bool isTableBuffering(Buffering b) {
    return b == Buffering::OptimisticTable || b == Buffering::PessimisticTable;
}
inline bool isPessimistic(Buffering b) {
    return b == Buffering::PessimisticRow || b == Buffering::PessimisticTable;
}

enum class UpdateScope { CurrentRow, AllRows };

// Exact: the key equals the value (trailing blanks ignored). Soft: the first key that is
// greater than or equal to the value; the pointer is left there (EOF when none is).
enum class SeekMode { Exact, Soft };

enum class RowState {
    Unchanged,
    Modified,
    Appended,
    Deleted,  // a fetched row deleted in the buffer
};

// What an append-from did to values that did not carry over unchanged.
struct AppendIssue {
    long sourceRow = 0;      // 1-based position in the source
    std::string field;       // target field
    enum class Kind { Cut, Overflow, InvalidDate } kind = Kind::Cut;
    std::string detail;
};

struct AppendReport {
    long appended = 0;
    std::vector<AppendIssue> issues;
    std::string error;       // non-empty when the append stopped
    bool ok() const { return error.empty(); }
};

// Supplies a view's parameter by name (without the colon); nullopt when unknown.
using ParameterProvider = std::function<std::optional<Value>(const std::string& name)>;

}  // namespace orlex::db
