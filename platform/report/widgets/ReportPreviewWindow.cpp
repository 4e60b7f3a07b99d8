// Toolbar and page view of the preview window.
#include "platform/report/widgets/ReportPreviewWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/widgets/ReportPreviewWidget.h"

namespace orlex::report {

ReportPreviewWindow::ReportPreviewWindow(PreviewActions actions, QWidget* parent)
    : QDialog(parent), actions_(std::move(actions)), preview_(new ReportPreviewWidget), findBox_(new QLineEdit),
      toolBar_(new QToolBar) {
    const QString caption = actions_.english() ? QStringLiteral("Report Preview V1.0") : QStringLiteral("報表預覽器 V1.0");
    setWindowTitle(caption);
    toolBar_->setWindowTitle(caption);
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto* pageLabel = new QLabel;
    add(QStringLiteral("列印文件"), QStringLiteral("列印"), [this] { actions_.print(); });
    toolBar_->addWidget(findBox_);
    add(QStringLiteral("Seek string data"), QStringLiteral("尋找"), [this] { find(); });
    add(QStringLiteral("第一頁"), QStringLiteral("|<"), [this] { preview_->firstPage(); });
    add(QStringLiteral("上一頁"), QStringLiteral("<"), [this] { preview_->previousPage(); });
    add(QStringLiteral("下一頁"), QStringLiteral(">"), [this] { preview_->nextPage(); });
    add(QStringLiteral("最後頁"), QStringLiteral(">|"), [this] { preview_->lastPage(); });
    toolBar_->addWidget(pageLabel);
    add(QStringLiteral("放大"), QStringLiteral("+"), [this] { preview_->zoomIn(); });
    add(QStringLiteral("縮小"), QStringLiteral("-"), [this] { preview_->zoomOut(); });
    toolBar_->addSeparator();
    add(QStringLiteral("開啟報表文件"), QStringLiteral("開啟"), [this] { openDocument(); });
    const std::pair<const char*, const char*> exports[] = {
        {"轉EXCEL", "XLS"}, {"轉WORD", "DOC"}, {"轉英文PDF", "PDF"}, {"轉HTML", "HTML"}, {"轉JPG", "JPG"}, {"轉文字檔TXT", "TXT"}};
    for (const auto& [tip, code] : exports) {
        const QString format = QString::fromUtf8(code);
        add(QString::fromUtf8(tip), format, [this, format] { actions_.exportAs(format); });
    }
    add(QStringLiteral("轉") + DocumentArchive::shortCode + QStringLiteral("行動報表檔"), DocumentArchive::shortCode,
        [this] { actions_.exportAs(DocumentArchive::shortCode); });
    add(QStringLiteral("E-MAIL電子郵件"), QStringLiteral("E-MAIL"), [this] { actions_.mail(); });
    toolBar_->addSeparator();
    add(QStringLiteral("結束"), QStringLiteral("結束"), [this] { accept(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar_);
    layout->addWidget(preview_, 1);
    connect(findBox_, &QLineEdit::returnPressed, this, &ReportPreviewWindow::find);
    connect(preview_, &ReportPreviewWidget::pageChanged, pageLabel,
            [pageLabel](int index, int count) { pageLabel->setText(QStringLiteral(" %1 / %2 ").arg(count ? index + 1 : 0).arg(count)); });

    ReportDocument document;
    if (actions_.render(document)) preview_->setDocument(std::move(document));
    setWindowState(windowState() | Qt::WindowMaximized);
}

QAction* ReportPreviewWindow::add(const QString& toolTip, const QString& text, std::function<void()> run) {
    QAction* action = toolBar_->addAction(text);
    action->setToolTip(toolTip);
    action->setObjectName(toolTip);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

QAction* ReportPreviewWindow::action(const QString& toolTip) const {
    for (QAction* a : toolBar_->actions())
        if (a->toolTip() == toolTip) return a;
    return nullptr;
}

void ReportPreviewWindow::find() {
    if (!findBox_->text().isEmpty()) preview_->findText(findBox_->text());
}

void ReportPreviewWindow::openDocument() {
    if (std::optional<ReportDocument> document = actions_.openDocument()) preview_->setDocument(std::move(*document));
}

}  // namespace orlex::report
