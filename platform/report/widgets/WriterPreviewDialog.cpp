// Toolbar and page view of the writer's preview.
#include "platform/report/widgets/WriterPreviewDialog.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/engine/PrinterFault.h"
#include "platform/report/engine/PageRange.h"
#include "platform/report/engine/ReportPrinter.h"
#include "platform/report/output/CurrentPrinter.h"
#include "platform/report/output/ReportMessages.h"
#include "platform/report/widgets/ReportPreviewWidget.h"

namespace orlex::report {

// Builds a toolbar over a page view and wires the buttons to the view's paging and zoom methods,
// to print() and to accept(). The document is moved into the preview widget, and print() reads it
// back from there together with its printer settings. Page changes flow the other way, from the
// widget's pageChanged signal to a label on the toolbar.
WriterPreviewDialog::WriterPreviewDialog(ReportDocument document, CurrentPrinter* printer, ReportMessages* messages,
                                         bool english, QWidget* parent)
    : QDialog(parent), printer_(printer), messages_(messages), preview_(new ReportPreviewWidget), toolBar_(new QToolBar) {
    setWindowTitle(english ? QStringLiteral("Report preview") : QStringLiteral("報表預覽"));
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    print_ = add(english ? QStringLiteral("Print") : QStringLiteral("列印"), QStringLiteral("列印文件"), [this] { print(); });
    // print() can still be called directly without a printer, so it handles null itself.
    print_->setEnabled(printer_ != nullptr);
    toolBar_->addSeparator();
    add(QStringLiteral("|<"), QStringLiteral("第一頁"), [this] { preview_->firstPage(); });
    add(QStringLiteral("<"), QStringLiteral("上一頁"), [this] { preview_->previousPage(); });
    add(QStringLiteral(">"), QStringLiteral("下一頁"), [this] { preview_->nextPage(); });
    add(QStringLiteral(">|"), QStringLiteral("最後頁"), [this] { preview_->lastPage(); });
    auto* pageLabel = new QLabel;
    toolBar_->addWidget(pageLabel);
    add(QStringLiteral("+"), QStringLiteral("放大"), [this] { preview_->zoomIn(); });
    add(QStringLiteral("-"), QStringLiteral("縮小"), [this] { preview_->zoomOut(); });
    toolBar_->addSeparator();
    close_ = add(english ? QStringLiteral("Close") : QStringLiteral("結束"), QStringLiteral("結束"), [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar_);
    layout->addWidget(preview_, 1);
    // Connected before setDocument, so a page change signalled while the document loads reaches
    // the label. The index counts from 0: index 2 of 5 shows "3 / 5", and a count of 0 shows "0 /
    // 0".
    connect(preview_, &ReportPreviewWidget::pageChanged, pageLabel,
            [pageLabel](int index, int count) { pageLabel->setText(QStringLiteral(" %1 / %2 ").arg(count ? index + 1 : 0).arg(count)); });
    preview_->setDocument(std::move(document));
    setWindowState(windowState() | Qt::WindowMaximized);
}

QAction* WriterPreviewDialog::add(const QString& text, const QString& toolTip, std::function<void()> run) {
    QAction* action = toolBar_->addAction(text);
    action->setToolTip(toolTip);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

ReportResult WriterPreviewDialog::print() {
    // This failure stands when printer_ is null; otherwise the block below replaces it.
    ReportResult result = ReportResult::failure(ReportCode::NotFound, QStringLiteral("未設定印表機"));
    if (printer_) {
        // The device lives only inside this block, so it is released before a message box opens. A
        // null device becomes a fault that carries the printer's name.
        const std::unique_ptr<PrintDevice> device = printer_->openDevice(preview_->document().printerSettings);
        result = device ? ReportPrinter::print(preview_->document(), PageRange::all(), *device)
                        : printerFault(printer_->printerName());
    }
    // The result is returned even when the message was shown, so a caller should not report it a
    // second time.
    if (!result && messages_) messages_->msgbox(u'W' + result.message);
    return result;
}

}  // namespace orlex::report
