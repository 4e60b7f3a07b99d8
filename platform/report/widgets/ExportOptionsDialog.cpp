// Controls and answers of the export options dialog.
#include "platform/report/widgets/ExportOptionsDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/report/engine/DocumentArchive.h"
#include "platform/report/output/PreviewExportFormat.h"

namespace orlex::report {

// Edits the caller's ExportRequest in place: the constructor fills the controls from it,
// generate() writes the page range and file name back, and reject() empties the file name. The
// request must therefore outlive the dialog, and its contents, not the dialog's result code, carry
// the answer to the caller of edit().
ExportOptionsDialog::ExportOptionsDialog(ExportRequest& request, const QString& hint, bool english, QWidget* parent)
    : QDialog(parent), request_(request), formats_(new QComboBox), fileName_(new QLineEdit),
      all_(new QRadioButton(QStringLiteral("全部"))), some_(new QRadioButton(QStringLiteral("頁次:"))), range_(new QLineEdit),
      generate_(new QPushButton(english ? QStringLiteral("Generated file(&G)") : QStringLiteral("產生檔案(&G)"))) {
    setWindowTitle(english ? QStringLiteral("File conversion window") : QStringLiteral("轉檔處理視窗"));
    // CustomizeWindowHint drops the default title bar buttons, so only the title itself is left.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    formats_->addItems({QStringLiteral("Excel"), QStringLiteral("HTML"), QStringLiteral("PDF"), QStringLiteral("Word"),
                        DocumentArchive::shortCode + QStringLiteral(" File"), QStringLiteral("XML File"), QStringLiteral("TXT"),
                        QStringLiteral("TIF"), QStringLiteral("JPG")});
    // The entries above must keep the order of listCodes(), since the index is shared. A target
    // that is not listed gives -1, which max() turns into 0, the Excel entry.
    formats_->setCurrentIndex(std::max(0, int(PreviewExportFormat::listCodes().indexOf(request.cTarget))));
    formats_->setEnabled(false);
    fileName_->setText(PreviewExportFormat::proposedFileName(request.cOutputFile, request.cTarget));
    auto* options = new QButtonGroup(this);
    options->addButton(all_, 1);
    options->addButton(some_, 2);
    // The dash is part of the mask and stays in text(), so a blank box reads "-" rather than
    // empty.
    range_->setInputMask(QStringLiteral("000-000"));
    // An empty page scope stands for all pages, here and in generate().
    if (request.cPagescope.isEmpty()) {
        all_->setChecked(true);
        range_->setEnabled(false);
    } else {
        some_->setChecked(true);
        range_->setText(request.cPagescope);
    }
    auto* prompt = new QLabel(QStringLiteral("請輸入頁次範圍,且以一分開(如 5-9)"));
    prompt->setWordWrap(true);
    auto* hintLine = new QLabel(hint);
    hintLine->setWordWrap(true);
    auto* cancel = new QPushButton(english ? QStringLiteral("Canceled(&C)") : QStringLiteral("取   消(&C)"));
    generate_->setDefault(true);
    // The controls were made without a parent; adding them to this layout hands them to the
    // dialog, which then deletes them.
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(english ? QStringLiteral("Format:") : QStringLiteral("檔案格式:")), 0, 0);
    grid->addWidget(formats_, 0, 1, 1, 2);
    grid->addWidget(new QLabel(english ? QStringLiteral("File Name:") : QStringLiteral("檔案名稱:")), 1, 0);
    grid->addWidget(fileName_, 1, 1, 1, 2);
    grid->addWidget(all_, 2, 0);
    grid->addWidget(some_, 2, 1);
    grid->addWidget(range_, 2, 2);
    grid->addWidget(prompt, 3, 0, 1, 3);
    grid->addWidget(hintLine, 4, 0, 1, 3);
    grid->addWidget(generate_, 5, 1);
    grid->addWidget(cancel, 5, 2);
    // idClicked comes only from user clicks, not from setChecked(), which is why the branches
    // above set the box's initial state themselves.
    connect(options, &QButtonGroup::idClicked, this, [this] { range_->setEnabled(some_->isChecked()); });
    connect(generate_, &QPushButton::clicked, this, &ExportOptionsDialog::generate);
    connect(cancel, &QPushButton::clicked, this, &ExportOptionsDialog::reject);
}

void ExportOptionsDialog::generate() {
    // A range box never typed into exports every page.
    request_.cPagescope = all_->isChecked() || !range_->isModified() ? QString() : range_->text();
    // The name is taken as it stands in the box, with no check here.
    request_.cOutputFile = fileName_->text();
    accept();
}

// Esc and the cancel button both arrive here. The emptied file name is what marks the request as
// cancelled; its page scope keeps its earlier value.
void ExportOptionsDialog::reject() {
    request_.cOutputFile.clear();
    QDialog::reject();
}

void DialogExportOptionsPicker::edit(ExportRequest& request, const QString& hint) {
    ExportOptionsDialog dialog(request, hint, english_, parent_);
    // The result of exec() is not needed, as the request already holds the outcome.
    dialog.exec();
}

}  // namespace orlex::report
