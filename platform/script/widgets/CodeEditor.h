// A plain-text editor with line numbers in a gutter, a fixed-pitch font and no
// wrapping, for scripts and layout texts.
#pragma once

#include <QPlainTextEdit>

namespace orlex::script {

class LineNumberArea;

class CodeEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    int lineNumberAreaWidth() const;
    void paintLineNumbers(QPaintEvent* event);
    // Puts the text cursor at the start of a 1-based line and shows it.
    void goToLine(int line);
    int currentLine() const { return textCursor().blockNumber() + 1; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMargins();
    void updateArea(const QRect& rect, int dy);
    LineNumberArea* lineNumbers_;
};

}  // namespace orlex::script
