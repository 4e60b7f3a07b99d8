// The one step behind every script item of the adjust windows: find the script in the
// working folder's prg, tell the user when it is missing, otherwise open it in the
// script editor, say "S請按確定鈕開始編譯程式!" and check it, showing its errors.
// The same step serves any adjust button that edits a script without a window.
#pragma once

#include <QString>

#include "framework/adjust/AdjustServices.h"

namespace orlex::core { class Messages; }

namespace orlex::framework {

class ScriptAdjustment {
public:
    enum class Kind { Screen, Export };  // chooses the missing-file message
    enum class Outcome { Missing, Compiled, CompileFailed, NoEditor };

    ScriptAdjustment(core::Messages& messages, const AdjustServices& services, QString workFolder)
        : messages_(messages), services_(services), workFolder_(std::move(workFolder)) {}

    // `name` without folder or extension ("scr_dept", "ex_passet"); found without regard
    // to case. Nothing is created when the script is missing.
    Outcome editAndCompile(const QString& name, Kind kind);

    // The script's file in prg: the existing one, else where it would be.
    QString scriptPath(const QString& name) const;
    // The script host's syntax check of a file.
    static script::ScriptResult syntaxCheck(const QString& path);

private:
    core::Messages& messages_;
    AdjustServices services_;
    QString workFolder_;
};

}  // namespace orlex::framework
