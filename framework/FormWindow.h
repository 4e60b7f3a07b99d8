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
    // A fixed border, as a modal window has: the window keeps the size it was given, else
    // the one its contents ask for (growing when they need more later), so the window
    // manager offers no resizing and draws no resize handle under the frame.
    void keepSize();
    // The buttons the window's title bar carries (minimise, maximise, close), as designed.
    Qt::WindowFlags titleBarButtons() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    stdforms& formSet_;
    bool keepsSize_ = false;
};

}  // namespace orlex::framework
