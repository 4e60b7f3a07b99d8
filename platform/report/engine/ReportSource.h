// The rows a report runs over, independent of the table engine: field names and types,
// a row count and the values of row i. An adapter over an engine cursor implements it.
#pragma once

#include <string>
#include <string_view>

#include "platform/report/engine/ReportValue.h"

namespace orlex::report {

class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual int fieldCount() const = 0;
    virtual std::string fieldName(int field) const = 0;
    virtual ValueType fieldType(int field) const = 0;
    // Field index by name without regard to case, -1 when absent.
    virtual int fieldIndex(std::string_view name) const = 0;
    virtual long rowCount() const = 0;
    // 0 <= row < rowCount(), 0 <= field < fieldCount().
    virtual ReportValue value(long row, int field) const = 0;
};

}  // namespace orlex::report
