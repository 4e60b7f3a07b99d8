// Toolbar and page view of the preview window.
#include "platform/report/widgets/ReportPreviewWindow.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/widgets/ReportPreviewWidget.h"

namespace orlex::report {

// Builds the preview window: a toolbar above a page view, with the report rendered during
// construction. Buttons either steer the view or call one of the supplied actions for printing,
// exporting, mailing and opening. They are made by add(), which files each under its tooltip so
// that action() can find it later. The page label follows the view's pageChanged signal, and a
// newly opened document reaches it the same way.
ReportPreviewWindow::ReportPreviewWindow(PreviewActions actions, QWidget* parent)
    : QDialog(parent), actions_(std::move(actions)), preview_(new ReportPreviewWidget), findBox_(new QLineEdit),
      toolBar_(new QToolBar) {
    const QString caption = actions_.english() ? QStringLiteral("Report Preview V1.0") : QStringLiteral("報表預覽器 V1.0");
    setWindowTitle(caption);
    toolBar_->setWindowTitle(caption);
    setModal(true);
    // The minimise and maximise hints are added to the existing flags, so the dialog keeps its
    // other window settings.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    auto* pageLabel = new QLabel;
    add(QStringLiteral("列印文件"), QStringLiteral("列印"), QStringLiteral("kvprint.bmp"), [this] { actions_.print(); });
    toolBar_->addWidget(findBox_);
    add(QStringLiteral("Seek string data"), QStringLiteral("尋找"), QStringLiteral("kvfind.bmp"), [this] { find(); });
    add(QStringLiteral("第一頁"), QStringLiteral("|<"), {}, [this] { preview_->firstPage(); });
    add(QStringLiteral("上一頁"), QStringLiteral("<"), {}, [this] { preview_->previousPage(); });
    add(QStringLiteral("下一頁"), QStringLiteral(">"), {}, [this] { preview_->nextPage(); });
    add(QStringLiteral("最後頁"), QStringLiteral(">|"), {}, [this] { preview_->lastPage(); });
    toolBar_->addWidget(pageLabel);
    add(QStringLiteral("放大"), QStringLiteral("+"), {}, [this] { preview_->zoomIn(); });
    add(QStringLiteral("縮小"), QStringLiteral("-"), {}, [this] { preview_->zoomOut(); });
    toolBar_->addSeparator();
    // The open button carries no tooltip: no text either, which Qt would show instead.
    add(QStringLiteral("開啟報表文件"), QString(), QStringLiteral("open.bmp"), [this] { openDocument(); })->setToolTip(QString());
    struct Export {
        const char* tip;
        const char* code;
        const char* picture;
    };
    // The captions hold Chinese text in narrow strings, so they are read as UTF-8 below.
    const Export exports[] = {{"轉EXCEL", "XLS", "excel.bmp"},   {"轉WORD", "DOC", "word.bmp"},  {"轉英文PDF", "PDF", "pdf.bmp"},
                              {"轉HTML", "HTML", "html.bmp"},    {"轉JPG", "JPG", "tif.bmp"},    {"轉文字檔TXT", "TXT", "kvtxt2.bmp"}};
    for (const Export& e : exports) {
        const QString format = QString::fromUtf8(e.code);
        // The format is captured by value because the table is local to the constructor, while the
        // button can be pressed long afterwards.
        add(QString::fromUtf8(e.tip), format, QString::fromUtf8(e.picture), [this, format] { actions_.exportAs(format); });
    }
    add(QStringLiteral("轉") + DocumentArchive::shortCode + QStringLiteral("行動報表檔"), DocumentArchive::shortCode,
        QStringLiteral("kvdoc.bmp"), [this] { actions_.exportAs(DocumentArchive::shortCode); });
    add(QStringLiteral("E-MAIL電子郵件"), QStringLiteral("E-MAIL"), QStringLiteral("kvemail.ico"), [this] { actions_.mail(); });
    toolBar_->addSeparator();
    // Leaving through this button ends the dialog as accepted.
    add(QStringLiteral("結束"), QStringLiteral("結束"), QStringLiteral("kvquit.bmp"), [this] { accept(); });

    // The toolbar is a strip of the window above the pages: a separate tool window can
    // open behind a maximised modal window and lose its clicks to it.
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(preview_, 1);
    // Enter in the search box does the same as the search button.
    connect(findBox_, &QLineEdit::returnPressed, this, &ReportPreviewWindow::find);
    // Connected before the document is set below, so the label also receives the first page. Index
    // 0 of 5 pages reads " 1 / 5", and a document without pages reads " 0 / 0".
    connect(preview_, &ReportPreviewWidget::pageChanged, pageLabel,
            [pageLabel](int index, int count) { pageLabel->setText(QStringLiteral(" %1 / %2 ").arg(count ? index + 1 : 0).arg(count)); });

    ReportDocument document;
    // When rendering fails the view keeps its empty document and the label stays blank; the window
    // opens all the same.
    if (actions_.render(document)) preview_->setDocument(std::move(document));
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Creates one toolbar button and connects it to its function. The returned action lets the caller
// adjust it further, as is done for the open button.
QAction* ReportPreviewWindow::add(const QString& toolTip, const QString& text, const QString& picture,
                                  std::function<void()> run) {
    QAction* action = toolBar_->addAction(text);
    action->setToolTip(toolTip);
    // The name is the lookup key of action() and is separate from the tooltip, so the open button
    // can still be found after its tooltip is cleared. Tips must differ, as the lookup stops at
    // the first match.
    action->setObjectName(toolTip);
    // A picture button shows no caption; the text stays for the accessibility name.
    if (!picture.isEmpty()) action->setIcon(QIcon(QStringLiteral(":/preview/") + picture));
    // The function is moved into the connection and lives as long as it does. The lambda also
    // drops the checked flag that triggered passes.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

// Separators and embedded widgets are among the toolbar's actions too, but they were given no
// name. An unknown tip returns null, which callers must check for.
QAction* ReportPreviewWindow::action(const QString& toolTip) const {
    for (QAction* a : toolBar_->actions())
        if (a->objectName() == toolTip) return a;
    return nullptr;
}

void ReportPreviewWindow::find() {
    // An empty box does nothing and leaves the last hit marked. Pressing again with the same text
    // moves on to the next hit, because the view remembers the last one.
    if (!findBox_->text().isEmpty()) preview_->findText(findBox_->text());
}

void ReportPreviewWindow::openDocument() {
    // Without a document from the action, the one on show stays with its page and hit. A new one
    // starts at its first page.
    if (std::optional<ReportDocument> document = actions_.openDocument()) preview_->setDocument(std::move(*document));
}

}  // namespace orlex::report
