// Runs a site script over a form set: the adjustment script of a window at its start and
// the commands of the right-click menu's own entries. A failure is a value, never thrown.
#pragma once

#include <QString>

namespace orlex::framework {

class stdforms;

struct ScriptRun {
    bool ok = true;
    QString error;  // the script host's description, with the line when known
};

class AdjustmentScriptRunner {
public:
    virtual ~AdjustmentScriptRunner() = default;
    virtual ScriptRun runFile(const QString& path, stdforms& formSet) = 0;
    virtual ScriptRun runCommand(const QString& command, stdforms& formSet) = 0;
};

// Runs nothing and reports success: the stand-in until a script host is installed.
class NullAdjustmentScriptRunner final : public AdjustmentScriptRunner {
public:
    ScriptRun runFile(const QString&, stdforms&) override { return {}; }
    ScriptRun runCommand(const QString&, stdforms&) override { return {}; }
};

}  // namespace orlex::framework
