// Form1, the one form of a form set: the window's surface. It hands its activation and
// right clicks to the form set and, as a list window, closes as the form set says.
#pragma once

#include <QWidget>

namespace orlex::framework {

class stdforms;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(stdforms& formSet, QWidget* parent = nullptr);
    stdforms& formSet() const { return formSet_; }

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    stdforms& formSet_;
};

}  // namespace orlex::framework
