// A table-engine cursor as the rows of a report: the rows from the cursor's current row
// to its end, in its current order. Rows are read from the cursor as the report asks for
// them, a field at most once per visit of its row, so that a report of any length holds
// one row; the pointer moves while the report runs and is put back when the source goes.
#pragma once

#include <optional>
#include <vector>

#include "platform/db/Cursor.h"
#include "platform/report/engine/ReportSource.h"

namespace orlex::report {

class CursorReportSource : public ReportSource {
public:
    // The cursor must outlive the source and keep its rows while the report runs.
    explicit CursorReportSource(db::Cursor& cursor);
    ~CursorReportSource() override;
    CursorReportSource(const CursorReportSource&) = delete;
    CursorReportSource& operator=(const CursorReportSource&) = delete;

    int fieldCount() const override { return int(fields_.size()); }
    std::string fieldName(int field) const override { return fields_[size_t(field)].name; }
    ValueType fieldType(int field) const override;
    int fieldIndex(std::string_view name) const override;
    long rowCount() const override { return rows_; }
    ReportValue value(long row, int field) const override;

    // Text as stored (right-trimmed), N and I as numbers, D as dates, L as logicals; a
    // null (a left join's missing side) as the field's empty value.
    static ReportValue toReportValue(const db::Value& value, const db::FieldDef& field);

private:
    db::Cursor& cursor_;
    std::vector<db::FieldDef> fields_;
    int start_ = -1;  // the model row of the first report row; -1 at EOF
    long rows_ = 0;
    mutable long cachedRow_ = -1;
    mutable std::vector<std::optional<ReportValue>> cached_;
};

}  // namespace orlex::report
