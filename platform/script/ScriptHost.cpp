// Guarded runs, syntax checks and expressions over one engine.
#include "platform/script/ScriptHost.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QMetaMethod>
#include <QUrl>

#include "platform/script/ContextScope.h"
#include "platform/script/ScriptBridge.h"
#include "platform/script/ScriptCursorApi.h"
#include "platform/script/ScriptSheetApi.h"
#include "platform/script/ScriptTempFiles.h"

namespace orlex::script {
namespace {

// The global property that holds the scope proxy. The wrappers name it in `with(...)`, so it must
// exist in an engine before a wrapped function is called there.
const QString kScopeName = QStringLiteral("__orlexScope");

// The wrapper adds no line before the source, so the engine's lines are the file's own.
QString wrapped(const QString& source, bool call) {
    // Being a function body, the source may use `return` at its top level, and its var names
    // vanish with the call. Since `with` comes first, a "use strict" in the source is not a
    // directive; strict mode would forbid `with`.
    QString body = source;
    if (body.startsWith(QChar(0xFEFF))) body.remove(0, 1);
    // The line break before the closing braces keeps a source that ends in a // comment from
    // swallowing them.
    return QStringLiteral("(function(){with(%1){").arg(kScopeName) + body +
           (call ? QStringLiteral("\n}})()") : QStringLiteral("\n}})"));
}

// The engine may report a file as a file: URL where the host uses a plain path, so both forms are
// accepted.
bool sameSource(const QString& frameFile, const QString& path) {
    if (frameFile == path) return true;
    const QUrl url(frameFile);
    return url.isLocalFile() && url.toLocalFile() == path;
}

// Line of the innermost frame of the script itself: errors raised by the host's own
// functions carry the line of the call.
int lineOf(const QJSValue& error, const QStringList& trace, const QString& path) {
    for (const QString& frame : trace) {
        const QStringList parts = frame.split(QLatin1Char(':'));
        if (parts.size() < 4) continue;
        const QString file = parts.mid(3).join(QLatin1Char(':'));
        if (sameSource(file, path)) return parts[1].toInt();
    }
    // With no matching frame the error's own line is used, or 0 when a script threw something that
    // is not an Error.
    return error.isError() ? error.property(QStringLiteral("lineNumber")).toInt() : 0;
}

ScriptResult outcomeOf(const QJSValue& result, const QStringList& trace, const QString& path) {
    // Both signs are needed. `throw "x"` gives a result that is no Error but leaves a trace. A
    // script that returns an Error object also counts as failed.
    if (!result.isError() && trace.isEmpty()) return ScriptResult::success(path);
    const bool syntax = result.isError() && result.property(QStringLiteral("name")).toString() == QStringLiteral("SyntaxError");
    // A source that doesn't parse has no frame of its own yet, so its line comes from the error.
    const int line = syntax ? result.property(QStringLiteral("lineNumber")).toInt() : lineOf(result, trace, path);
    return ScriptResult::failure(syntax ? ScriptCode::SyntaxError : ScriptCode::RuntimeError, path, line, result.toString());
}

// *ok tells an unreadable file from an empty one, as both give an empty string.
QString readSource(const QString& path, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

// Puts a scope in force for a block and restores the previous one on every way out. Runs can
// therefore nest: when a script calls into the program and that runs another script, the outer
// script gets its own scope back. Not copyable, as a copy would restore twice.
class ScriptHost::ScopeInForce {
public:
    ScopeInForce(ScriptBridge& bridge, ScriptScope* scope) : bridge_(bridge), previous_(bridge.scope()) {
        bridge_.setScope(scope);
    }
    ~ScopeInForce() { bridge_.setScope(previous_); }
    ScopeInForce(const ScopeInForce&) = delete;
    ScopeInForce& operator=(const ScopeInForce&) = delete;

private:
    ScriptBridge& bridge_;
    ScriptScope* previous_;
};

// The order matters. The bridge needs the engine, the cursor API keeps a reference to the bridge's
// converter, and installLibrary wraps the objects made before it. Members are destroyed in reverse
// order of declaration, so the stored QJSValues and the helpers go before the engine.
ScriptHost::ScriptHost(ScriptEnvironment environment)
    : environment_(std::move(environment)), engine_(std::make_unique<QJSEngine>()) {
    bridge_ = std::make_unique<ScriptBridge>(*engine_);
    runtime_ = std::make_unique<ScriptRuntime>(bridge_->converter(), environment_.runtime);
    cursor_ = std::make_unique<ScriptCursorApi>(*engine_, bridge_->converter(), environment_.session);
    sheet_ = std::make_unique<ScriptSheetApi>(*engine_, environment_.spreadsheet);
    files_ = std::make_unique<ScriptTempFiles>(*engine_, environment_.tempFolder);
    installLibrary();
    QJSValue global = engine_->globalObject();
    // QJSValue::call hands back a thrown value as its result, so `throw "x"` inside a called
    // function would look like an ordinary string. The guard reports success or failure
    // separately.
    callGuard_ = engine_->evaluate(QStringLiteral(
        "(function (f) { try { return { ok: true, value: f() }; } catch (e) { return { ok: false, error: e }; } })"));
    global.setProperty(kScopeName, bridge_->scopeProxy());
    // Taken last, so that the scope property counts among the names removeScriptGlobals keeps.
    QJSValueIterator it(global);
    while (it.hasNext()) {
        it.next();
        baseGlobals_.append(it.name());
    }
}

ScriptHost::~ScriptHost() {
    // Leaves the bridge without a scope while the engine and the helpers are torn down.
    bridge_->setScope(nullptr);
}

void ScriptHost::addProcedures(QObject* procedures) {
    const QMetaObject& meta = *procedures->metaObject();
    // Starting at methodOffset leaves out inherited methods, such as QObject's own.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        // Signals and slots are passed over; only methods marked invokable are taken.
        if (meta.method(i).methodType() != QMetaMethod::Method) continue;
        const QString name = QString::fromLatin1(meta.method(i).name());
        // Overloads share one entry, since the second finds the name present. The library key is
        // in lower case while the bound function keeps the C++ spelling: GetRate is found as
        // "getrate" and calls GetRate.
        if (!bridge_->libraryHas(name)) bridge_->addLibrary(name, bridge_->boundMethod(procedures, name));
    }
}

void ScriptHost::installLibrary() {
    addProcedures(runtime_.get());
    // `int` is a C++ keyword and can't name a method, so it is an alias of `integer`. It must
    // follow addProcedures, which registers that function.
    bridge_->addLibrary(QStringLiteral("int"), bridge_->library(QStringLiteral("integer")));
    bridge_->addLibrary(QStringLiteral("cursor"), bridge_->wrap(cursor_.get()));
    bridge_->addLibrary(QStringLiteral("sheet"), bridge_->wrap(sheet_.get()));
    bridge_->addLibrary(QStringLiteral("files"), bridge_->wrap(files_.get()));
}

// The session is held twice, in the environment for session() and in the cursor API for its
// commands, and both must change together.
void ScriptHost::setSession(db::DataSession* session) {
    environment_.session = session;
    cursor_->setSession(session);
}

void ScriptHost::setSpreadsheet(SpreadsheetSink* sink) {
    environment_.spreadsheet = sink;
    sheet_->setSink(sink);
}

void ScriptHost::setRuntimeSettings(RuntimeSettings settings) {
    // Copied first and moved second; the other way round would store a moved-from value.
    environment_.runtime = settings;
    runtime_->setSettings(std::move(settings));
}

void ScriptHost::setDateFormat(text::DateFormat format) {
    // dateFormat() reads this copy, and ScriptExpressionEvaluator relies on it to put the earlier
    // format back.
    environment_.runtime.dateFormat = format;
    runtime_->setDateFormat(format);
}

// An assignment to an undeclared name, such as `total = 5`, creates a global when the scope
// doesn't know the name. Such names are removed after a run so that the next script doesn't see
// them. They are collected first, because deleting would disturb the iterator.
void ScriptHost::removeScriptGlobals() {
    QJSValue global = engine_->globalObject();
    QStringList added;
    QJSValueIterator it(global);
    while (it.hasNext()) {
        it.next();
        if (!baseGlobals_.contains(it.name())) added.append(it.name());
    }
    for (const QString& name : added) global.deleteProperty(name);
    // A script may have assigned to this name, so the proxy is put back.
    global.setProperty(kScopeName, bridge_->scopeProxy());
}

ScriptResult ScriptHost::run(const QString& name, const ScriptContext& context) {
    const QString path = environment_.locator.find(name);
    if (path.isEmpty())
        return ScriptResult::failure(ScriptCode::NotFound, environment_.locator.pathFor(name), 0,
                                     QStringLiteral("no script %1").arg(name));
    return runFile(path, context);
}

ScriptResult ScriptHost::runFile(const QString& path, const ScriptContext& context) {
    // Made absolute because the path is also the source name, which lineOf compares with the trace
    // as text.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    bool ok = false;
    const QString source = readSource(absolute, &ok);
    if (!ok) return ScriptResult::failure(ScriptCode::NotFound, absolute, 0, QStringLiteral("cannot read %1").arg(absolute));
    return runSource(source, absolute, context);
}

ScriptResult ScriptHost::runSource(const QString& source, const QString& path, const ScriptContext& context) {
    ContextScope scope(*bridge_, context);
    // Declared after `scope` and so destroyed before it: the bridge lets go of the scope while it
    // still exists.
    ScopeInForce inForce(*bridge_, &scope);
    engine_->globalObject().setProperty(kScopeName, bridge_->scopeProxy());
    QStringList trace;
    const QJSValue result = engine_->evaluate(wrapped(source, true), path, 1, &trace);
    // Must come before the globals are removed, since turning a thrown object into text can run a
    // toString of the script's own.
    ScriptResult outcome = outcomeOf(result, trace, path);
    removeScriptGlobals();
    return outcome;
}

ScriptResult ScriptHost::compile(const QString& path) const {
    bool ok = false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString source = readSource(absolute, &ok);
    if (!ok) return ScriptResult::failure(ScriptCode::NotFound, absolute, 0, QStringLiteral("cannot read %1").arg(absolute));
    return compileSource(source, absolute);
}

ScriptResult ScriptHost::compileSource(const QString& source, const QString& path) {
    // A bare engine of its own: the check never reaches the program, whatever the text holds.
    QJSEngine sandbox;
    sandbox.globalObject().setProperty(kScopeName, sandbox.newObject());
    QStringList trace;
    // The function is built but not called, so an unknown name such as `foo(1)` passes and only
    // syntax is reported.
    const QJSValue result = sandbox.evaluate(wrapped(source, false), path, 1, &trace);
    return outcomeOf(result, trace, path);
}

// The compiled function is tied to no scope: its names resolve through the proxy at each call. One
// entry thus serves every row of a report.
ScriptResult ScriptHost::evaluate(const QString& expression, ScriptScope& scope, QJSValue* value) {
    auto compiled = expressions_.constFind(expression);
    if (compiled == expressions_.constEnd()) {
        const QJSValue function = engine_->evaluate(
            QStringLiteral("(function(){with(%1){return (").arg(kScopeName) + expression + QStringLiteral("\n);}})"));
        // Returned before the insertion, so a text that doesn't compile is not cached and is tried
        // again next time.
        if (function.isError()) return outcomeOf(function, {}, {});
        compiled = expressions_.insert(expression, function);
    }
    ScopeInForce inForce(*bridge_, &scope);
    // The function is copied into the argument list before the call, so a nested evaluate that
    // adds to expressions_ can't pull it away.
    const QJSValue outcome = callGuard_.call({*compiled});
    if (!outcome.property(QStringLiteral("ok")).toBool()) {
        const QJSValue error = outcome.property(QStringLiteral("error"));
        return ScriptResult::failure(ScriptCode::RuntimeError, {}, 0, error.toString());
    }
    if (value) *value = outcome.property(QStringLiteral("value"));
    return ScriptResult::success();
}

// Works through the overload above and so shares its cache. The value is converted to a QVariant
// only on success.
ScriptResult ScriptHost::evaluate(const QString& expression, const ScriptContext& context, QVariant* value) {
    ContextScope scope(*bridge_, context);
    QJSValue result;
    ScriptResult outcome = evaluate(expression, scope, &result);
    if (outcome && value) *value = bridge_->converter().toVariant(result);
    return outcome;
}

}  // namespace orlex::script
