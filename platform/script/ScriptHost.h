// The script host: one JavaScript engine that runs site scripts by name, checks their
// syntax and evaluates expressions. A script sees its caller's variables, the form set's
// members and named objects, the runtime functions, `cursor` (the data session's work
// areas), `sheet` (the spreadsheet sink) and `files` (text files in the temporary
// folder), and nothing of the file system or of other programs. Every run is guarded:
// an error comes back as a result naming the script's path and line.
#pragma once

#include <QHash>
#include <QJSValue>
#include <QString>
#include <QVariant>

#include <memory>

#include "platform/script/ScriptContext.h"
#include "platform/script/ScriptEnvironment.h"
#include "platform/script/ScriptResult.h"

class QJSEngine;
class QObject;

namespace orlex::script {

class ScriptBridge;
class ScriptCursorApi;
class ScriptScope;
class ScriptSheetApi;
class ScriptTempFiles;

class ScriptHost {
public:
    explicit ScriptHost(ScriptEnvironment environment);
    ~ScriptHost();
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    const ScriptLocator& locator() const { return environment_.locator; }
    void setLocator(ScriptLocator locator) { environment_.locator = std::move(locator); }
    void setSession(db::DataSession* session);
    // The session the cursor API works on now: the running form's, else the program's.
    db::DataSession* session() const { return environment_.session; }
    // Every invokable method of `procedures` becomes a function scripts call by name, as
    // the runtime functions are; a name the library already has keeps its function.
    // `procedures` must outlive the host's runs.
    void addProcedures(QObject* procedures);
    void setSpreadsheet(SpreadsheetSink* sink);
    SpreadsheetSink* spreadsheet() const { return environment_.spreadsheet; }
    void setRuntimeSettings(RuntimeSettings settings);
    // How dtoc() and ctod() read and write dates: the date setting of the session the
    // script or expression runs for.
    text::DateFormat dateFormat() const { return environment_.runtime.dateFormat; }
    void setDateFormat(text::DateFormat format);

    // The script of that name along the search path (NotFound when there is none).
    ScriptResult run(const QString& name, const ScriptContext& context);
    ScriptResult runFile(const QString& path, const ScriptContext& context);
    // `path` names the source in errors.
    ScriptResult runSource(const QString& source, const QString& path, const ScriptContext& context);

    // Syntax check of a script file: the first error with its line, writing nothing and
    // running nothing.
    ScriptResult compile(const QString& path) const;
    static ScriptResult compileSource(const QString& source, const QString& path);

    // One expression in the context's scope; its value in *value.
    ScriptResult evaluate(const QString& expression, const ScriptContext& context, QVariant* value);
    // One expression in a scope of the caller's making; compiled once per text.
    ScriptResult evaluate(const QString& expression, ScriptScope& scope, QJSValue* value);

    ScriptBridge& bridge() const { return *bridge_; }

private:
    class ScopeInForce;
    void installLibrary();
    void removeScriptGlobals();

    ScriptEnvironment environment_;
    std::unique_ptr<QJSEngine> engine_;
    std::unique_ptr<ScriptBridge> bridge_;
    std::unique_ptr<ScriptRuntime> runtime_;
    std::unique_ptr<ScriptCursorApi> cursor_;
    std::unique_ptr<ScriptSheetApi> sheet_;
    std::unique_ptr<ScriptTempFiles> files_;
    QJSValue callGuard_;
    QStringList baseGlobals_;
    QHash<QString, QJSValue> expressions_;
};

}  // namespace orlex::script
