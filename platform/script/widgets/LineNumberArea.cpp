// Line-number gutter of the code editor.
#include "platform/script/widgets/LineNumberArea.h"

#include "platform/script/widgets/CodeEditor.h"

namespace orlex::script {

// Hands both its width and its painting to the editor, which is also its Qt parent and therefore
// deletes it.
LineNumberArea::LineNumberArea(CodeEditor* editor) : QWidget(editor), editor_(editor) {}

QSize LineNumberArea::sizeHint() const { return {editor_->lineNumberAreaWidth(), 0}; }

void LineNumberArea::paintEvent(QPaintEvent* event) { editor_->paintLineNumbers(event); }

}  // namespace orlex::script
