// Proxies of the script scope and of QObject members.
#include "platform/script/ScriptBridge.h"

#include "platform/script/ObjectMembers.h"
#include "platform/script/ScriptScope.h"

namespace orlex::script {
namespace {

// Symbols (Symbol.unscopables, Symbol.toPrimitive) are never names of the program.
const char* const kProxies = R"JS(
(function (bridge) {
    var scope = new Proxy({}, {
        has: function (t, k) { return typeof k === 'string' && bridge.scopeHas(k); },
        get: function (t, k) { return typeof k === 'string' ? bridge.scopeGet(k) : undefined; },
        set: function (t, k, v) { if (typeof k === 'string') bridge.scopeSet(k, v); return true; }
    });
    function wrap(o) {
        return new Proxy({ o: o }, {
            has: function (t, k) { return typeof k === 'string' && bridge.memberHas(t.o, k); },
            get: function (t, k) {
                if (typeof k !== 'string') return undefined;
                if (k === 'toString' || k === 'valueOf') return function () { return bridge.memberText(t.o); };
                var m = bridge.memberMethod(t.o, k);
                if (m !== '') { var f = t.o[m]; return function () { return f.apply(t.o, arguments); }; }
                return bridge.memberGet(t.o, k);
            },
            set: function (t, k, v) { if (typeof k === 'string') bridge.memberSet(t.o, k, v); return true; }
        });
    }
    function bind(o, name) { var f = o[name]; return function () { return f.apply(o, arguments); }; }
    return { scope: scope, wrap: wrap, bind: bind };
})
)JS";

}  // namespace

// Builds the script-side half of the bridge. Evaluating kProxies yields a factory function, and
// calling it with this object as `bridge` gives the scope proxy and the wrap and bind functions,
// which the other methods reuse.
ScriptBridge::ScriptBridge(QJSEngine& engine) : engine_(engine), converter_(engine) {
    // The bridge has no QObject parent, so without this the engine would take ownership in
    // newQObject and its garbage collector could delete it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    const QJSValue factory = engine_.evaluate(QString::fromUtf8(kProxies), QStringLiteral("orlex:bridge"));
    const QJSValue made = factory.call({engine_.newQObject(this)});
    scopeProxy_ = made.property(QStringLiteral("scope"));
    wrapFactory_ = made.property(QStringLiteral("wrap"));
    bindFactory_ = made.property(QStringLiteral("bind"));
}

// Gives the same proxy for the same object on each call, so a script that compares two references
// to one object with === gets true. A null pointer becomes JavaScript null.
QJSValue ScriptBridge::wrap(QObject* object) {
    if (!object) return QJSValue(QJSValue::NullValue);
    const auto cached = wrappers_.constFind(object);
    if (cached != wrappers_.constEnd()) return *cached;
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    QJSValue proxy = wrapFactory_.call({engine_.newQObject(object)});
    wrappers_.insert(object, proxy);
    // The cache is keyed by address. Dropping the entry when the object dies keeps a later object
    // at the same address from receiving the old proxy.
    connect(object, &QObject::destroyed, this, [this, object] { wrappers_.remove(object); });
    return proxy;
}

// Adding a name again replaces its value, and "Total" and "TOTAL" are one entry. A caller that
// must not replace anything asks libraryHas first, as ScriptHost::addProcedures does.
void ScriptBridge::addLibrary(const QString& name, const QJSValue& value) { library_.insert(name.toLower(), value); }

// Here `method` must be the exact spelling of the C++ method, because the script-side bind looks
// it up as o[name], which regards case.
QJSValue ScriptBridge::boundMethod(QObject* object, const QString& method) {
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return bindFactory_.call({engine_.newQObject(object), QJSValue(method)});
}

// QObject pointers must go through wrap, so that an object read from a property answers by name
// without regard to case like any other. A null pointer in the variant comes out as JavaScript
// null.
QJSValue ScriptBridge::fromVariant(const QVariant& value) {
    if (value.metaType().flags() & QMetaType::PointerToQObject) return wrap(value.value<QObject*>());
    return converter_.fromVariant(value);
}

// False lets the `with` lookup go on to the enclosing function and the engine's globals. That is
// how Math or a script's own var is found.
bool ScriptBridge::scopeHas(const QString& name) const { return scope_ && scope_->has(name); }

// The name is checked again because a script can read the scope proxy directly, without the `with`
// lookup asking scopeHas first.
QJSValue ScriptBridge::scopeGet(const QString& name) {
    if (!scope_ || !scope_->has(name)) {
        engine_.throwError(QJSValue::ReferenceError, QStringLiteral("%1 is not defined").arg(name));
        return {};
    }
    return scope_->get(name);
}

// The set trap returns true whatever happens, so the error thrown here is the script's only sign
// of a refused assignment. Without a scope `error` stays empty and the general text is used.
void ScriptBridge::scopeSet(const QString& name, const QJSValue& value) {
    QString error;
    if (!scope_ || !scope_->set(name, value, &error))
        engine_.throwError(QJSValue::TypeError, error.isEmpty() ? QStringLiteral("%1 cannot be assigned").arg(name) : error);
}

// Asks in the order property, named member, method. memberGet and memberMethod keep the same
// order, so a name that is both a property and a method counts as the property in all three.
bool ScriptBridge::memberHas(QObject* object, const QString& name) const {
    if (!object) return false;
    QVariant ignored;
    return ObjectMembers::read(object, name, &ignored) || ObjectMembers::member(object, name) ||
           !ObjectMembers::method(object, name).isEmpty();
}

QJSValue ScriptBridge::memberGet(QObject* object, const QString& name) {
    // The engine passes null once the QObject behind a proxy has been deleted, so a script that
    // kept the proxy gets an error here.
    if (!object) {
        engine_.throwError(QJSValue::TypeError, QStringLiteral("%1 of an object that no longer exists").arg(name));
        return {};
    }
    QVariant value;
    if (ObjectMembers::read(object, name, &value)) return fromVariant(value);
    if (QObject* member = ObjectMembers::member(object, name)) return wrap(member);
    engine_.throwError(QJSValue::TypeError, QStringLiteral("%1 has no member %2").arg(memberText(object), name));
    return {};
}

// The get trap calls this before memberGet, so a plain property is read twice for each access in a
// script: once here to rule out a method, and once for its value. For a null object the empty
// answer sends the trap on to memberGet, which throws.
QString ScriptBridge::memberMethod(QObject* object, const QString& name) const {
    if (!object) return {};
    QVariant ignored;
    if (ObjectMembers::read(object, name, &ignored) || ObjectMembers::member(object, name)) return {};
    return ObjectMembers::method(object, name);
}

void ScriptBridge::memberSet(QObject* object, const QString& name, const QJSValue& value) {
    if (!object) {
        engine_.throwError(QJSValue::TypeError, QStringLiteral("%1 of an object that no longer exists").arg(name));
        return;
    }
    QString error;
    // Refused passes on the reason that write() gave, while Unknown means that no property has the
    // name. Both become a TypeError at the script's assignment.
    switch (ObjectMembers::write(object, name, converter_.toVariant(value), &error)) {
    case ObjectMembers::Write::Done: return;
    case ObjectMembers::Write::Refused:
        engine_.throwError(QJSValue::TypeError, QStringLiteral("%1.%2: %3").arg(memberText(object), name, error));
        return;
    case ObjectMembers::Write::Unknown:
        engine_.throwError(QJSValue::TypeError, QStringLiteral("%1 has no property %2").arg(memberText(object), name));
        return;
    }
}

// Serves the error messages above as well as toString and valueOf of a proxy, so joining an object
// to a string gives its object name, or its class name when it has none.
QString ScriptBridge::memberText(QObject* object) const {
    if (!object) return QStringLiteral("null");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : object->objectName();
}

}  // namespace orlex::script
