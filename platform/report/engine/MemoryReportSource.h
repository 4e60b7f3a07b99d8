// Rows held in memory: for tests, benchmarks and callers that build their rows by hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/report/engine/ReportSource.h"

namespace orlex::report {

class MemoryReportSource : public ReportSource {
public:
    struct Field {
        std::string name;
        ValueType type = ValueType::Text;
    };

    explicit MemoryReportSource(std::vector<Field> fields) : fields_(std::move(fields)) {}
    // A row holds one value per field, in field order.
    void addRow(std::vector<ReportValue> row) { rows_.push_back(std::move(row)); }

    int fieldCount() const override { return int(fields_.size()); }
    std::string fieldName(int field) const override { return fields_[size_t(field)].name; }
    ValueType fieldType(int field) const override { return fields_[size_t(field)].type; }
    int fieldIndex(std::string_view name) const override;
    long rowCount() const override { return long(rows_.size()); }
    ReportValue value(long row, int field) const override { return rows_[size_t(row)][size_t(field)]; }

private:
    std::vector<Field> fields_;
    std::vector<std::vector<ReportValue>> rows_;
};

}  // namespace orlex::report
