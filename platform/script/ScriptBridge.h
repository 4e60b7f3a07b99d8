// The seam between the engine and the program: the proxies through which scripts reach
// the scope in force (variables, forms, runtime library) and the members of QObjects,
// all by name without regard to case. Scripts see only what these proxies answer.
#pragma once

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QPointer>

#include "platform/script/ScriptValueConverter.h"

namespace orlex::script {

class ScriptScope;

class ScriptBridge : public QObject {
    Q_OBJECT
public:
    explicit ScriptBridge(QJSEngine& engine);

    // The object that a script's names resolve through (used in `with`).
    QJSValue scopeProxy() const { return scopeProxy_; }
    // The scope in force; not owned. Null: every name falls through to JavaScript's own.
    void setScope(ScriptScope* scope) { scope_ = scope; }
    ScriptScope* scope() const { return scope_; }

    // A proxy over the object whose members and properties a script reaches by name.
    // The object stays owned by the program.
    QJSValue wrap(QObject* object);

    // The runtime library: names in lower case.
    void addLibrary(const QString& name, const QJSValue& value);
    // A function that calls the method of `object` whatever `this` is.
    QJSValue boundMethod(QObject* object, const QString& method);
    bool libraryHas(const QString& name) const { return library_.contains(name.toLower()); }
    QJSValue library(const QString& name) const { return library_.value(name.toLower()); }

    const ScriptValueConverter& converter() const { return converter_; }
    QJSEngine& engine() const { return engine_; }

    Q_INVOKABLE bool scopeHas(const QString& name) const;
    Q_INVOKABLE QJSValue scopeGet(const QString& name);
    Q_INVOKABLE void scopeSet(const QString& name, const QJSValue& value);
    Q_INVOKABLE bool memberHas(QObject* object, const QString& name) const;
    Q_INVOKABLE QJSValue memberGet(QObject* object, const QString& name);
    // The spelling of the method a name calls; empty when a property or member answers.
    Q_INVOKABLE QString memberMethod(QObject* object, const QString& name) const;
    Q_INVOKABLE void memberSet(QObject* object, const QString& name, const QJSValue& value);
    Q_INVOKABLE QString memberText(QObject* object) const;

private:
    QJSValue fromVariant(const QVariant& value);

    QJSEngine& engine_;
    ScriptValueConverter converter_;
    ScriptScope* scope_ = nullptr;
    QJSValue scopeProxy_;
    QJSValue wrapFactory_;
    QJSValue bindFactory_;
    QHash<QString, QJSValue> library_;
    QHash<QObject*, QJSValue> wrappers_;
};

}  // namespace orlex::script
