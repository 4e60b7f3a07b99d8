// The cursor API of scripts (`cursor`): select a work area of the data session by
// alias, move through it, read fields and replace them. Failures throw a script error
// with the engine's message, which the guarded run reports with the script's line.
#pragma once

#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QString>

#include "platform/db/DataSession.h"

namespace orlex::script {

class ScriptValueConverter;

class ScriptCursorApi : public QObject {
    Q_OBJECT
public:
    ScriptCursorApi(QJSEngine& engine, const ScriptValueConverter& converter, db::DataSession* session);
    void setSession(db::DataSession* session) { session_ = session; }

    // False when no work area has that alias.
    Q_INVOKABLE bool select(const QString& alias);
    Q_INVOKABLE QString alias() const;
    Q_INVOKABLE bool used(const QString& alias) const;
    Q_INVOKABLE void goTop();
    Q_INVOKABLE void goBottom();
    Q_INVOKABLE bool go(double recno);
    Q_INVOKABLE void skip(int rows = 1);
    Q_INVOKABLE bool eof();
    Q_INVOKABLE bool bof();
    Q_INVOKABLE double recno();
    Q_INVOKABLE double count();
    // Fields count from 1.
    Q_INVOKABLE int fieldCount();
    Q_INVOKABLE QString fieldName(int field);
    Q_INVOKABLE QString fieldType(int field);  // "C", "N", "D", "M", "L", "I"
    Q_INVOKABLE int fieldWidth(int field);
    Q_INVOKABLE int fieldDecimals(int field);
    // The field of the current row (null at EOF); throws for an unknown field.
    Q_INVOKABLE QJSValue value(const QString& field);
    Q_INVOKABLE void replace(const QString& field, const QJSValue& value);

private:
    db::Cursor* current();
    const db::FieldDef* fieldAt(int field);
    QJSEngine& engine_;
    const ScriptValueConverter& converter_;
    db::DataSession* session_;
};

}  // namespace orlex::script
