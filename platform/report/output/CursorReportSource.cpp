// Reading a cursor's rows into report values.
#include "platform/report/output/CursorReportSource.h"

#include <QString>

namespace orlex::report {

namespace {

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

CursorReportSource::CursorReportSource(db::Cursor& cursor) : fields_(cursor.fields()) {
    if (cursor.eof()) return;
    const int start = cursor.currentModelRow();
    for (; !cursor.eof(); cursor.skip(1)) {
        std::vector<ReportValue> row;
        row.reserve(fields_.size());
        for (size_t f = 0; f < fields_.size(); ++f) row.push_back(toReportValue(cursor.value(int(f)), fields_[f]));
        rows_.push_back(std::move(row));
    }
    cursor.goModelRow(start);
}

ValueType CursorReportSource::fieldType(int field) const { return typeOf(fields_[size_t(field)].type); }

int CursorReportSource::fieldIndex(std::string_view name) const {
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    for (size_t f = 0; f < fields_.size(); ++f)
        if (wanted.compare(QString::fromStdString(fields_[f].name), Qt::CaseInsensitive) == 0) return int(f);
    return -1;
}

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
