// Script editor window.
#include "platform/script/widgets/ScriptEditorWindow.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/script/ScriptHost.h"
#include "platform/script/widgets/CodeEditor.h"

namespace orlex::script {

// Adds a compile button to the shared text-file dialog. Compiling passes the editor's text to the
// script host, with the path alongside, and shows the outcome on the status line.
ScriptEditorWindow::ScriptEditorWindow(const QString& path, ui::MessageService* messages, QWidget* parent)
    : TextFileEditorDialog(path, QStringLiteral("程式編輯"), messages, parent) {
    auto* compileButton = new QPushButton(QStringLiteral("編譯(&C)"), this);
    connect(compileButton, &QPushButton::clicked, this, [this] { compile(); });
    actions()->addWidget(compileButton);
}

ScriptResult ScriptEditorWindow::compile() {
    const ScriptResult result = ScriptHost::compileSource(editor()->toPlainText(), path());
    if (result) {
        setStatus(QStringLiteral("編譯完成,沒有錯誤"));
    } else {
        setStatus(QStringLiteral("第 %1 行: %2").arg(result.line).arg(result.message));
        // A line of 0 or less names no place in the text, so the cursor then stays where it is.
        if (result.line > 0) editor()->goToLine(result.line);
    }
    return result;
}

}  // namespace orlex::script
