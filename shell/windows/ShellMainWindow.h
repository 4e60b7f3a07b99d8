// The main window: the workspace for the forms, the menu bar, our own icon and
// background, and no close box (the run ends through the menu or the home form).
#pragma once

#include <QMainWindow>

class QLabel;
class QMdiArea;
class QTimer;

namespace orlex::ui { class MenuBarKeys; }

namespace orlex::shell {

class ShellMainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit ShellMainWindow(QWidget* parent = nullptr);

    QMdiArea& workspace() const { return *workspace_; }
    // Dresses the window with its caption and shows it maximised.
    void present(const QString& caption);
    // Shows or hides the status bar: the status tips on the left, the selected table of
    // the active form and its record position on the right.
    void showStatusBar(bool shown, bool english);
    // The text the status bar shows for the active form's selected table.
    QString recordText() const;
    // Lets the window close at shut-down and clears its caption and icon.
    void release();

    static QIcon programIcon();

protected:
    void closeEvent(QCloseEvent* event) override;
    // F10 that no form took opens the menu bar.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refreshRecordText();

    QMdiArea* workspace_;
    QLabel* recordLabel_ = nullptr;
    QTimer* recordTimer_ = nullptr;
    bool english_ = false;
    ui::MenuBarKeys* menuKeys_;
    bool closable_ = false;
};

}  // namespace orlex::shell
