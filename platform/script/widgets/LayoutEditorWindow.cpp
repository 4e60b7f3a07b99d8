// Layout editor window.
#include "platform/script/widgets/LayoutEditorWindow.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/script/widgets/CodeEditor.h"

namespace orlex::script {

// Adds a check and a preview button to the shared text-file dialog, each only when the caller
// supplied the matching hook. Both hooks get the editor's text as it stands, saved or not.
LayoutEditorWindow::LayoutEditorWindow(const QString& path, LayoutEditorHooks hooks, ui::MessageService* messages,
                                       QWidget* parent)
    : TextFileEditorDialog(path, QStringLiteral("報表格式編輯"), messages, parent), hooks_(std::move(hooks)) {
    if (hooks_.validate) {
        auto* check = new QPushButton(QStringLiteral("檢查(&V)"), this);
        connect(check, &QPushButton::clicked, this, [this] { validate(); });
        actions()->addWidget(check);
    }
    if (hooks_.preview) {
        auto* show = new QPushButton(QStringLiteral("預覽(&P)"), this);
        connect(show, &QPushButton::clicked, this, [this] { preview(); });
        actions()->addWidget(show);
    }
}

QString LayoutEditorWindow::validate() {
    // The method is public and can be reached without the button, so the hook is tested again;
    // without one the status line keeps its text.
    if (!hooks_.validate) return {};
    const QString problem = hooks_.validate(editor()->toPlainText());
    setStatus(problem.isEmpty() ? QStringLiteral("格式檢查完成,沒有錯誤") : problem);
    return problem;
}

void LayoutEditorWindow::preview() {
    if (hooks_.preview) hooks_.preview(editor()->toPlainText());
}

}  // namespace orlex::script
