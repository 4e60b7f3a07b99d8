// A table-engine cursor as the rows of a report: the rows from the cursor's current row
// to its end, in its current order, read once when the source is made. The cursor's
// pointer is left where it was.
#pragma once

#include <vector>

#include "platform/db/Cursor.h"
#include "platform/report/engine/ReportSource.h"

namespace orlex::report {

class CursorReportSource : public ReportSource {
public:
    explicit CursorReportSource(db::Cursor& cursor);

    int fieldCount() const override { return int(fields_.size()); }
    std::string fieldName(int field) const override { return fields_[size_t(field)].name; }
    ValueType fieldType(int field) const override;
    int fieldIndex(std::string_view name) const override;
    long rowCount() const override { return long(rows_.size()); }
    ReportValue value(long row, int field) const override { return rows_[size_t(row)][size_t(field)]; }

    // Text as stored (right-trimmed), N and I as numbers, D as dates, L as logicals; a
    // null (a left join's missing side) as the field's empty value.
    static ReportValue toReportValue(const db::Value& value, const db::FieldDef& field);

private:
    std::vector<db::FieldDef> fields_;
    std::vector<std::vector<ReportValue>> rows_;
};

}  // namespace orlex::report
