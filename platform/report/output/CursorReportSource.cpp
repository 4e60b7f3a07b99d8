// Reading a cursor's rows into report values.
#include "platform/report/output/CursorReportSource.h"

#include <QString>

#include <algorithm>

namespace orlex::report {

namespace {

// Presents the rows of a database cursor, from its current row to the end, as report values.
// Reading a value moves the shared cursor, so the row last visited is remembered and its converted
// fields are cached. The cursor is held by reference and moved back on destruction, so it has to
// outlive this object.
ValueType typeOf(db::FieldType type) {
    switch (type) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return ValueType::Number;
    case db::FieldType::Date: return ValueType::Date;
    case db::FieldType::Logical: return ValueType::Logical;
    case db::FieldType::Character:
    case db::FieldType::Memo: break;
    }
    return ValueType::Text;
}

}  // namespace

// At end of file start_ is -1 and there are no rows; with 10 rows and the cursor on 4, rows_ is 6.
// start_ must be declared before rows_, and fields_ before cached_.
CursorReportSource::CursorReportSource(db::Cursor& cursor)
    : cursor_(cursor), fields_(cursor.fields()), start_(cursor.eof() ? -1 : cursor.currentModelRow()),
      rows_(start_ < 0 ? 0 : cursor.rowCount() - start_), cached_(fields_.size()) {}

CursorReportSource::~CursorReportSource() {
    // Moves back only if value() has moved the cursor.
    if (start_ >= 0 && cachedRow_ >= 0) cursor_.goModelRow(start_);
}

ReportValue CursorReportSource::value(long row, int field) const {
    if (row != cachedRow_) {
        cursor_.goModelRow(start_ + int(row));
        cachedRow_ = row;
        // Cached fields belong to the previous row and must go.
        std::fill(cached_.begin(), cached_.end(), std::nullopt);
    }
    std::optional<ReportValue>& value = cached_[size_t(field)];
    // Converted on first use, so unused fields cost nothing.
    if (!value) value = toReportValue(cursor_.value(field), fields_[size_t(field)]);
    return *value;
}

ValueType CursorReportSource::fieldType(int field) const { return typeOf(fields_[size_t(field)].type); }

int CursorReportSource::fieldIndex(std::string_view name) const {
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // With duplicate names the first wins; -1 means not found.
    for (size_t f = 0; f < fields_.size(); ++f)
        if (wanted.compare(QString::fromStdString(fields_[f].name), Qt::CaseInsensitive) == 0) return int(f);
    return -1;
}

// The cases must match typeOf(), or a field's announced type and its values would disagree.
ReportValue CursorReportSource::toReportValue(const db::Value& value, const db::FieldDef& field) {
    switch (field.type) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return ReportValue::number(value.number());
    case db::FieldType::Date: return ReportValue::date(value.dateValue());
    case db::FieldType::Logical: return ReportValue::logical(value.logicalValue());
    case db::FieldType::Character:
    case db::FieldType::Memo: break;
    }
    return ReportValue::text(value.text());
}

}  // namespace orlex::report
