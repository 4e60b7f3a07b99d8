// Cursor commands for scripts over the data session's selected work area.
#include "platform/script/ScriptCursorApi.h"

#include "platform/script/ScriptValueConverter.h"

namespace orlex::script {

// The session may be null and is not owned. The converter is kept by reference and must outlive
// this object; ScriptHost passes the one inside its bridge.
ScriptCursorApi::ScriptCursorApi(QJSEngine& engine, const ScriptValueConverter& converter, db::DataSession* session)
    : engine_(engine), converter_(converter), session_(session) {}

// The common entry of the methods that need a cursor. On failure it leaves an error pending in the
// engine and returns null; the script sees that error when the call returns, so the value a caller
// hands back beside it doesn't reach the script.
db::Cursor* ScriptCursorApi::current() {
    if (!session_) {
        engine_.throwError(QStringLiteral("no data session"));
        return nullptr;
    }
    db::Cursor* cursor = session_->selected();
    if (!cursor) engine_.throwError(QStringLiteral("no work area selected"));
    return cursor;
}

// Only a missing session throws. An alias that can't be selected comes back as false, so scripts
// can test for it.
bool ScriptCursorApi::select(const QString& alias) {
    if (!session_) {
        engine_.throwError(QStringLiteral("no data session"));
        return false;
    }
    return session_->select(alias.trimmed().toStdString());
}

// Doesn't throw without a session, which also lets the error messages below use it freely.
QString ScriptCursorApi::alias() const {
    return session_ ? QString::fromStdString(session_->selectedAlias()) : QString();
}

bool ScriptCursorApi::used(const QString& alias) const {
    return session_ && session_->isOpen(alias.trimmed().toStdString());
}

void ScriptCursorApi::goTop() {
    if (auto* c = current()) c->goTop();
}

void ScriptCursorApi::goBottom() {
    if (auto* c = current()) c->goBottom();
}

// Scripts pass numbers as doubles. The cast drops a fraction, so 12.9 goes to record 12.
bool ScriptCursorApi::go(double recno) {
    auto* c = current();
    return c && c->goRecord(std::int64_t(recno));
}

void ScriptCursorApi::skip(int rows) {
    if (auto* c = current()) c->skip(rows);
}

// Without a cursor this and bof() answer true, the value that would stop a loop over rows.
bool ScriptCursorApi::eof() {
    auto* c = current();
    return !c || c->eof();
}

bool ScriptCursorApi::bof() {
    auto* c = current();
    return !c || c->bof();
}

double ScriptCursorApi::recno() {
    auto* c = current();
    return c ? double(c->recno()) : 0.0;
}

double ScriptCursorApi::count() {
    auto* c = current();
    return c ? double(c->count()) : 0.0;
}

int ScriptCursorApi::fieldCount() {
    auto* c = current();
    return c ? int(c->fields().size()) : 0;
}

// Turns the script's field number into an index. With three fields, 1 to 3 are valid and 3 reads
// index 2, while 0 and 4 throw a RangeError. Null means that an error is already pending, so
// callers only return an empty value.
const db::FieldDef* ScriptCursorApi::fieldAt(int field) {
    auto* c = current();
    if (!c) return nullptr;
    if (field < 1 || field > int(c->fields().size())) {
        engine_.throwError(QJSValue::RangeError, QStringLiteral("no field %1 in %2").arg(field).arg(alias()));
        return nullptr;
    }
    return &c->fields()[size_t(field - 1)];
}

QString ScriptCursorApi::fieldName(int field) {
    const auto* f = fieldAt(field);
    return f ? QString::fromStdString(f->name) : QString();
}

QString ScriptCursorApi::fieldType(int field) {
    const auto* f = fieldAt(field);
    if (!f) return {};
    switch (f->type) {
    case db::FieldType::Character: return QStringLiteral("C");
    case db::FieldType::Numeric: return QStringLiteral("N");
    case db::FieldType::Date: return QStringLiteral("D");
    case db::FieldType::Memo: return QStringLiteral("M");
    case db::FieldType::Logical: return QStringLiteral("L");
    case db::FieldType::Integer: return QStringLiteral("I");
    }
    // Reached only by a type value outside the cases above, which gives an empty string.
    return {};
}

int ScriptCursorApi::fieldWidth(int field) {
    const auto* f = fieldAt(field);
    return f ? f->width : 0;
}

int ScriptCursorApi::fieldDecimals(int field) {
    const auto* f = fieldAt(field);
    return f ? f->decimals : 0;
}

// Names are trimmed and put in lower case before the lookup, so " Name " finds the field "name".
// The error message shows the name as the script wrote it.
QJSValue ScriptCursorApi::value(const QString& field) {
    auto* c = current();
    if (!c) return {};
    const std::string name = field.trimmed().toLower().toStdString();
    // The field is checked first so that a misspelt name throws rather than being passed on to the
    // cursor's value().
    if (c->fieldIndex(name) < 0) {
        engine_.throwError(QJSValue::ReferenceError, QStringLiteral("no field %1 in %2").arg(field, alias()));
        return {};
    }
    return converter_.fromValue(c->value(name));
}

void ScriptCursorApi::replace(const QString& field, const QJSValue& value) {
    auto* c = current();
    if (!c) return;
    const std::string name = field.trimmed().toLower().toStdString();
    // The definition is needed as well as the name, because the conversion depends on the target
    // field.
    const db::FieldDef* def = c->field(name);
    if (!def) {
        engine_.throwError(QJSValue::ReferenceError, QStringLiteral("no field %1 in %2").arg(field, alias()));
        return;
    }
    QString error;
    const auto converted = ScriptValueConverter::toValue(value, *def, &error);
    // A value that can't be converted stops here, before the cursor is touched, so the row keeps
    // its old value.
    if (!converted) {
        engine_.throwError(QJSValue::TypeError, error);
        return;
    }
    // The cursor may still refuse a converted value; its message then becomes the script's error.
    const db::DbResult result = c->replace(name, *converted);
    if (!result) engine_.throwError(QString::fromStdString(result.message));
}

}  // namespace orlex::script
