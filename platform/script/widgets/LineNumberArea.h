// The gutter beside a code editor that shows its line numbers.
#pragma once

#include <QWidget>

namespace orlex::script {

class CodeEditor;

class LineNumberArea : public QWidget {
    Q_OBJECT
public:
    explicit LineNumberArea(CodeEditor* editor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CodeEditor* editor_;
};

}  // namespace orlex::script
