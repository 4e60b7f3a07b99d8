// The report writer's own preview: a laid-out document on screen with paging, zoom,
// print (every page, on the current printer with the layout's printer lines, without a
// printer dialog) and close.
// Modal; it shows the pages it was given and runs nothing again.
#pragma once

#include <QDialog>

#include <functional>

#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportResult.h"

class QAction;
class QToolBar;

namespace orlex::report {

class CurrentPrinter;
class ReportMessages;
class ReportPreviewWidget;

class WriterPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Neither pointer is owned; a null printer disables print, null messages hide errors.
    WriterPreviewDialog(ReportDocument document, CurrentPrinter* printer, ReportMessages* messages, bool english,
                        QWidget* parent = nullptr);

    ReportPreviewWidget* preview() const { return preview_; }
    QAction* printAction() const { return print_; }
    QAction* closeAction() const { return close_; }

    ReportResult print();

private:
    QAction* add(const QString& text, const QString& toolTip, std::function<void()> run);

    CurrentPrinter* printer_;
    ReportMessages* messages_;
    ReportPreviewWidget* preview_;
    QToolBar* toolBar_;
    QAction* print_ = nullptr;
    QAction* close_ = nullptr;
};

}  // namespace orlex::report
