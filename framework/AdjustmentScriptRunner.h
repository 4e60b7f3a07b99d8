// Runs a site script over a form set: the adjustment script of a window at its start and
// the commands of the right-click menu's own entries. A failure is a value, never thrown.
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

namespace orlex::script { class ScriptVariables; }

namespace orlex::framework {

class stdforms;

struct ScriptRun {
    bool ok = true;
    QString error;  // the script host's description, with the line when known
};

// What a procedure hands the script it runs besides the form set: its variables (read
// and written by the script) and named objects whose methods the script calls.
struct ScriptHandOver {
    script::ScriptVariables* variables = nullptr;
    QList<QPair<QString, QObject*>> objects;
    // Its invokable methods are callable by their bare names (a printer library's functions).
    QObject* functions = nullptr;
};

class AdjustmentScriptRunner {
public:
    virtual ~AdjustmentScriptRunner() = default;
    virtual ScriptRun runFile(const QString& path, stdforms& formSet) = 0;
    virtual ScriptRun runCommand(const QString& command, stdforms& formSet) = 0;
    // A site script run by a procedure with its hand-over; a runner without variables
    // runs the file alone.
    virtual ScriptRun runHandedOver(const QString& path, stdforms& formSet, const ScriptHandOver&) {
        return runFile(path, formSet);
    }
};

// Runs nothing and reports success: the stand-in until a script host is installed.
class NullAdjustmentScriptRunner final : public AdjustmentScriptRunner {
public:
    ScriptRun runFile(const QString&, stdforms&) override { return {}; }
    ScriptRun runCommand(const QString&, stdforms&) override { return {}; }
};

}  // namespace orlex::framework
