// Code editor with a line-number gutter.
#include "platform/script/widgets/CodeEditor.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

#include "platform/script/widgets/LineNumberArea.h"

namespace orlex::script {

// Reserves a strip at the left of a plain text editor and paints line numbers there. The viewport
// margin makes the room, resizeEvent() lays the LineNumberArea over it, and updateArea() keeps the
// strip in step with scrolling and repaints. Both margin and strip take their width from
// lineNumberAreaWidth(), so they agree.
CodeEditor::CodeEditor(QWidget* parent) : QPlainTextEdit(parent), lineNumbers_(new LineNumberArea(this)) {
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargins(); });
    connect(this, &QPlainTextEdit::updateRequest, this, &CodeEditor::updateArea);
    updateMargins();
}

int CodeEditor::lineNumberAreaWidth() const {
    int digits = 1;
    // Counts the decimal digits: 1234 passes through 123 and 12 to 1, giving 4.
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10) ++digits;
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * qMax(3, digits);
}

void CodeEditor::updateMargins() { setViewportMargins(lineNumberAreaWidth(), 0, 0, 0); }

void CodeEditor::updateArea(const QRect& rect, int dy) {
    // A pure scroll moves the pixels already painted; otherwise just the changed rows are
    // repainted.
    if (dy != 0) lineNumbers_->scroll(0, dy);
    else lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
    if (rect.contains(viewport()->rect())) updateMargins();
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    lineNumbers_->setGeometry(QRect(area.left(), area.top(), lineNumberAreaWidth(), area.height()));
}

void CodeEditor::paintLineNumbers(QPaintEvent* event) {
    QPainter painter(lineNumbers_);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // Top edge of the first visible block in viewport coordinates; the loop adds each block's
    // height to it.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        // Blocks above the area to be painted are skipped but still counted into `top`.
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(0, top, lineNumbers_->width() - 4, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

void CodeEditor::goToLine(int line) {
    const QTextBlock block = document()->findBlockByNumber(qMax(0, line - 1));
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    setTextCursor(cursor);
    centerCursor();
}

}  // namespace orlex::script
