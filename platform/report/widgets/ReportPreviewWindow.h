// The converter's preview window: the report on screen with a toolbar to print by page
// range, find text, page through, open a saved document, export in every format and
// open a new mail message. Modal and maximised; print and exports run the report again
// over its work cursor, also after a saved document replaced the pages on screen.
#pragma once

#include <QDialog>

#include <functional>

#include "platform/report/output/PreviewActions.h"

class QAction;
class QLineEdit;
class QToolBar;

namespace orlex::report {

class ReportPreviewWidget;

class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    // Lays the report out at once; the actions' job must outlive the window.
    ReportPreviewWindow(PreviewActions actions, QWidget* parent = nullptr);

    ReportPreviewWidget* preview() const { return preview_; }
    QLineEdit* findBox() const { return findBox_; }
    // A child of the window, above the pages.
    QToolBar* toolBar() const { return toolBar_; }
    // The toolbar's actions by name: the tooltip of those that show one ("列印文件",
    // "轉英文PDF", "E-MAIL電子郵件" ...), "開啟報表文件" for the open button, which shows none.
    QAction* action(const QString& toolTip) const;
    PreviewActions& actions() { return actions_; }

private:
    // `picture`: a file of the toolbar's pictures; empty for a text button.
    QAction* add(const QString& toolTip, const QString& text, const QString& picture, std::function<void()> run);
    void find();
    void openDocument();

    PreviewActions actions_;
    ReportPreviewWidget* preview_;
    QLineEdit* findBox_;
    QToolBar* toolBar_;
};

}  // namespace orlex::report
