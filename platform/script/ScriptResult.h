// Outcome of running, compiling or evaluating a site script: a code, the script's path
// and the line of the first error, never an exception. The caller shows it and goes on.
#pragma once

#include <QString>

namespace orlex::script {

enum class ScriptCode {
    Ok,
    NotFound,      // no script of that name along the search path, or an unreadable file
    SyntaxError,   // the source does not compile
    RuntimeError,  // the script threw, or reached something it may not
};

struct ScriptResult {
    ScriptCode code = ScriptCode::Ok;
    QString path;     // the script file; empty for an expression
    int line = 0;     // 1-based line in the file of the first error; 0 when unknown
    QString message;  // the engine's message ("SyntaxError: Expected token `)'")

    bool ok() const { return code == ScriptCode::Ok; }
    explicit operator bool() const { return ok(); }

    // "path(line): message", as a window shows it.
    QString describe() const {
        QString where = path;
        if (line > 0) where += QStringLiteral("(%1)").arg(line);
        return where.isEmpty() ? message : where + QStringLiteral(": ") + message;
    }

    static ScriptResult success(QString path = {}) { return {ScriptCode::Ok, std::move(path), 0, {}}; }
    static ScriptResult failure(ScriptCode code, QString path, int line, QString message) {
        return {code, std::move(path), line, std::move(message)};
    }
};

}  // namespace orlex::script
