// Reading and writing a bound field, and the text form of values.
#include "framework/FieldBinding.h"

#include "platform/text/StringFunctions.h"

namespace orlex::framework {

// Splits a control's source into a cursor alias and a field name once, then looks both up in the
// session at each read or write, so a cursor opened again in between is found. Reading and writing
// meet in cursor(), whose null stands for both an unbound source and a closed cursor. The two
// static functions turn a value into entry text and typed text back into a value; callers have to
// give both the same date format for a date to survive the round trip.
FieldBinding::FieldBinding(db::DataSession* session, const QString& source)
    : session_(session), source_(source.trimmed()) {
    const int dot = source_.indexOf(QLatin1Char('.'));
    // "stock.qty" gives "stock" and "qty". Without a dot, or with one in first place, both parts
    // stay empty and bound() is false.
    if (dot > 0) {
        alias_ = source_.left(dot);
        field_ = source_.mid(dot + 1);
    }
}

db::Cursor* FieldBinding::cursor() const {
    return session_ && bound() ? session_->cursor(alias_.toStdString()) : nullptr;
}

const db::FieldDef* FieldBinding::field() const {
    const db::Cursor* c = cursor();
    return c ? c->field(field_.toStdString()) : nullptr;
}

db::Value FieldBinding::read() const {
    const db::Cursor* c = cursor();
    return c && !c->eof() ? c->value(field_.toStdString()) : db::Value();
}

db::DbResult FieldBinding::write(const db::Value& value) const {
    db::Cursor* c = cursor();
    if (!c) return db::DbResult::failure(db::DbCode::NotFound, "no cursor " + alias_.toStdString());
    if (c->eof()) return db::DbResult::failure(db::DbCode::NotFound, "no current row in " + alias_.toStdString());
    return c->replace(field_.toStdString(), value);
}

QString FieldBinding::displayText(const db::Value& value, text::DateFormat dates) {
    switch (value.kind()) {
    case db::ValueKind::Date: return QString::fromStdString(text::dtoc(value.dateValue(), dates));
    case db::ValueKind::Null: return {};
    default: return QString::fromStdString(value.kind() == db::ValueKind::Numeric ? value.number().toString()
                                                                                     : value.display());
    }
}

std::optional<db::Value> FieldBinding::parseText(const QString& input, const db::FieldDef& field, text::DateFormat dates) {
    const std::string typed = input.toStdString();
    switch (field.type) {
    case db::FieldType::Character: return db::Value::character(typed);
    case db::FieldType::Memo: return db::Value::memo(typed);
    case db::FieldType::Numeric: {
        // A blank entry is the number zero, not unreadable text; the integer case does the same by
        // parsing "0".
        if (text::alltrim(typed).empty()) return db::Value::numeric(0);
        auto n = text::Decimal::parse(typed);
        return n ? std::optional(db::Value::numeric(*n)) : std::nullopt;
    }
    case db::FieldType::Integer: {
        auto n = text::Decimal::parse(text::alltrim(typed).empty() ? std::string("0") : typed);
        return n ? std::optional(db::Value::integer(std::int32_t(n->toLongLong()))) : std::nullopt;
    }
    case db::FieldType::Date: {
        auto d = text::parseEnteredDate(typed, dates);
        return d ? std::optional(db::Value::date(*d)) : std::nullopt;
    }
    case db::FieldType::Logical: {
        const std::string t = text::upper(text::alltrim(typed));
        // Other text, blank included, means false, so a logical field never yields nullopt; " y "
        // is trimmed and raised to "Y" and gives true.
        return db::Value::logical(t == "T" || t == ".T." || t == "Y" || t == "1");
    }
    }
    return std::nullopt;
}

}  // namespace orlex::framework
