// Value conversions at the script boundary.
#include "platform/script/ScriptValueConverter.h"

#include <QDateTime>
#include <QJSValueIterator>

#include <cmath>

namespace orlex::script {

// Carries values both ways between the script engine and the program's variables, table fields and
// report values. Numbers bound for tables and reports pass through toDecimal, whose 15 digits
// remove binary noise: 0.1 + 0.2 arrives as 0.3, not 0.30000000000000004. Dates share one rule,
// the start of the local day going out and the local calendar day coming back. The strictness
// differs by target: toValue refuses a value of the wrong kind, while toReportValue accepts
// everything and falls back to text.
text::Decimal ScriptValueConverter::toDecimal(double number) {
    if (!std::isfinite(number)) return text::Decimal();
    const auto parsed = text::Decimal::parse(QString::number(number, 'g', 15).toStdString());
    return parsed ? *parsed : text::Decimal::fromDouble(number);
}

QJSValue ScriptValueConverter::fromDate(const text::Date& date) const {
    if (date.isEmpty()) return QJSValue(QJSValue::NullValue);
    return engine_.toScriptValue(QDate(date.year(), date.month(), date.day()).startOfDay());
}

// The two kinds of "no date" must be kept apart: an empty Date is a valid answer, nullopt means
// the value was no date. Text is not parsed, so "2024-03-05" gives nullopt while blank text gives
// the empty date.
std::optional<text::Date> ScriptValueConverter::toDate(const QJSValue& value) {
    if (value.isNull() || value.isUndefined()) return text::Date();
    if (value.isString() && value.toString().trimmed().isEmpty()) return text::Date();
    if (!value.isDate()) return std::nullopt;
    // Local time matters here: at UTC+8 the start of 5 March is 16:00 on 4 March in UTC, and
    // reading the UTC day would lose a day.
    const QDate day = value.toDateTime().toLocalTime().date();
    return text::Date::make(day.year(), day.month(), day.day());
}

// Lists and maps are converted recursively, so dates nested in them follow the same rule as single
// ones. An invalid QDate becomes null, whereas a QVariant holding nothing becomes undefined.
QJSValue ScriptValueConverter::fromVariant(const QVariant& value) const {
    switch (value.typeId()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid()) return QJSValue(QJSValue::NullValue);
        return engine_.toScriptValue(d.startOfDay());
    }
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        QJSValue array = engine_.newArray(quint32(list.size()));
        for (qsizetype i = 0; i < list.size(); ++i) array.setProperty(quint32(i), fromVariant(list[i]));
        return array;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        QJSValue object = engine_.newObject();
        for (auto it = map.begin(); it != map.end(); ++it) object.setProperty(it.key(), fromVariant(it.value()));
        return object;
    }
    case QMetaType::UnknownType:
        return QJSValue(QJSValue::UndefinedValue);
    default:
        return engine_.toScriptValue(value);
    }
}

// The order of the tests matters: dates, arrays and wrapped QObjects are objects too and would
// otherwise end up as property maps. The time of day of a Date is dropped, and every number comes
// back as a double, even one that went out as an integer.
QVariant ScriptValueConverter::toVariant(const QJSValue& value) const {
    if (value.isDate()) return value.toDateTime().toLocalTime().date();
    // Keeps null distinct from undefined, which reaches the last line.
    if (value.isNull()) return QVariant::fromValue(nullptr);
    if (value.isArray()) {
        QVariantList list;
        const int length = value.property(QStringLiteral("length")).toInt();
        // A hole in the array reads as undefined but still gets an entry, so later elements keep
        // their index.
        for (int i = 0; i < length; ++i) list.append(toVariant(value.property(quint32(i))));
        return list;
    }
    if (value.isNumber()) return value.toNumber();
    if (value.isQObject()) return QVariant::fromValue(value.toQObject());
    if (value.isObject() && !value.isCallable()) {
        // QVariantMap sorts by key, so the order of the script's properties is not kept.
        QVariantMap map;
        QJSValueIterator it(value);
        while (it.hasNext()) {
            it.next();
            map.insert(it.name(), toVariant(it.value()));
        }
        return map;
    }
    return value.toVariant();
}

QJSValue ScriptValueConverter::fromValue(const db::Value& value) const {
    switch (value.kind()) {
    case db::ValueKind::Null: return QJSValue(QJSValue::NullValue);
    case db::ValueKind::Character:
    case db::ValueKind::Memo: return QJSValue(QString::fromStdString(value.text()));
    case db::ValueKind::Numeric: return QJSValue(value.number().toDouble());
    case db::ValueKind::Integer: return QJSValue(int(value.integerValue()));
    case db::ValueKind::Logical: return QJSValue(value.logicalValue());
    case db::ValueKind::Date: return fromDate(value.dateValue());
    }
    return {};
}

// The field's type decides and nothing is coerced: the text "12" for a numeric field is refused
// with "<field> needs a number". Null and undefined are accepted for character, memo and date
// fields, where they become the empty text or the empty date; numeric, integer and logical fields
// refuse them.
std::optional<db::Value> ScriptValueConverter::toValue(const QJSValue& value, const db::FieldDef& field, QString* error) {
    const QString name = QString::fromStdString(field.name);
    auto refuse = [&](const char* kind) -> std::optional<db::Value> {
        if (error) *error = QStringLiteral("%1 needs %2").arg(name, QString::fromUtf8(kind));
        return std::nullopt;
    };
    switch (field.type) {
    case db::FieldType::Character:
    case db::FieldType::Memo: {
        if (!value.isString() && !value.isNull() && !value.isUndefined()) return refuse("a text");
        const std::string text = value.isString() ? value.toString().toStdString() : std::string();
        return field.type == db::FieldType::Memo ? db::Value::memo(text) : db::Value::character(text);
    }
    case db::FieldType::Numeric:
        if (!value.isNumber()) return refuse("a number");
        return db::Value::numeric(toDecimal(value.toNumber()));
    case db::FieldType::Integer:
        if (!value.isNumber()) return refuse("a number");
        // Rounds halves away from zero: 2.5 is stored as 3 and -2.5 as -3.
        return db::Value::integer(std::int32_t(std::llround(value.toNumber())));
    case db::FieldType::Logical:
        if (!value.isBool()) return refuse("true or false");
        return db::Value::logical(value.toBool());
    case db::FieldType::Date: {
        const auto date = toDate(value);
        if (!date) return refuse("a date");
        return db::Value::date(*date);
    }
    }
    return refuse("a value");
}

// An Empty value and an empty date both become null, so toReportValue cannot tell them apart on
// the way back and gives a default ReportValue for either.
QJSValue ScriptValueConverter::fromReportValue(const report::ReportValue& value) const {
    switch (value.type()) {
    case report::ValueType::Empty: return QJSValue(QJSValue::NullValue);
    case report::ValueType::Text: return QJSValue(QString::fromStdString(value.asText()));
    case report::ValueType::Number: return QJSValue(value.asNumber().toDouble());
    case report::ValueType::Date: return fromDate(value.asDate());
    case report::ValueType::Logical: return QJSValue(value.asLogical());
    }
    return {};
}

report::ReportValue ScriptValueConverter::toReportValue(const QJSValue& value) {
    if (value.isString()) return report::ReportValue::text(value.toString().toStdString());
    if (value.isNumber()) return report::ReportValue::number(toDecimal(value.toNumber()));
    if (value.isBool()) return report::ReportValue::logical(value.toBool());
    if (value.isDate()) {
        const auto date = toDate(value);
        // A Date object that yields no calendar day stays a date value, holding the empty date.
        return report::ReportValue::date(date ? *date : text::Date());
    }
    if (value.isNull() || value.isUndefined()) return {};
    // Arrays and other objects end here as their JavaScript text, for example "1,2" for [1, 2].
    return report::ReportValue::text(value.toString().toStdString());
}

}  // namespace orlex::script
