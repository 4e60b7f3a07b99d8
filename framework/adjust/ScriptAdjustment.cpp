// Edit, notice, check.
#include "framework/adjust/ScriptAdjustment.h"

#include <QFile>

#include "core/common/Messages.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptLocator.h"

namespace orlex::framework {

// Resolves a script name to a path, then runs edit, notice and check in that order, each step
// ending the run early when it can't go on. The path found at the start serves all the steps.
QString ScriptAdjustment::scriptPath(const QString& name) const {
    return script::ScriptLocator(workFolder_, {QStringLiteral("prg")}).pathFor(name.trimmed());
}

script::ScriptResult ScriptAdjustment::syntaxCheck(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return script::ScriptResult::failure(script::ScriptCode::NotFound, path, 0, file.errorString());
    return script::ScriptHost::compileSource(QString::fromUtf8(file.readAll()), path);
}

ScriptAdjustment::Outcome ScriptAdjustment::editAndCompile(const QString& name, Kind kind) {
    const QString path = scriptPath(name);
    // Tested before the editor is reached, so a missing script is reported and not created by
    // editing.
    if (!QFile::exists(path)) {
        messages_.msgbox((kind == Kind::Screen ? QStringLiteral("S欄位名稱調整檔(") : QStringLiteral("S匯出檔(")) + path +
                         QStringLiteral("),不存在"));
        return Outcome::Missing;
    }
    if (!services_.editor) return Outcome::NoEditor;
    services_.editor->editScript(path);
    messages_.msgbox(QStringLiteral("S請按確定鈕開始編譯程式!"));
    // The check reads the file from disk, so it must follow the edit. A supplied compile function
    // replaces the built-in check.
    const script::ScriptResult checked = services_.compile ? services_.compile(path) : syntaxCheck(path);
    if (checked) return Outcome::Compiled;
    messages_.msgbox(QStringLiteral("W程式編譯有誤,請修正:") + checked.describe());
    return Outcome::CompileFailed;
}

}  // namespace orlex::framework
