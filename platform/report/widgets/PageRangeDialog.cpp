// Layout and answers of the page-range picker.
#include "platform/report/widgets/PageRangeDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orlex::report {

// Lets the user choose between the whole report and a typed range, and turns that choice into one
// answer string. The answer starts as the no-print value and is replaced just in confirm(), so
// cancelling needs no code of its own beyond reject. The two radio buttons share a group whose
// click signal switches the range box on and off. The picker runs the dialog modally and returns a
// copy of the answer, since the dialog ends with the call.
PageRangeDialog::PageRangeDialog(const QString& caption, QWidget* parent)
    : QDialog(parent), all_(new QRadioButton(QStringLiteral("全部"))), some_(new QRadioButton(QStringLiteral("頁數"))),
      range_(new QLineEdit), confirm_(new QPushButton(QStringLiteral("確定列印(&G)"))),
      cancel_(new QPushButton(QStringLiteral("取消列印(&C)"))) {
    setWindowTitle(caption);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMinimizeButtonHint);
    auto* options = new QButtonGroup(this);
    options->addButton(all_, 1);
    options->addButton(some_, 2);
    all_->setChecked(true);
    range_->setInputMask(QStringLiteral("00000-00000"));
    range_->setText(QString(11, u' '));
    range_->setEnabled(false);
    auto* hint = new QLabel(QStringLiteral("請輸入頁數範圍   [例: 1-20]"));
    hint->setWordWrap(true);
    confirm_->setDefault(true);
    confirm_->setAutoDefault(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(all_, 0, 0);
    grid->addWidget(some_, 0, 1);
    grid->addWidget(hint, 1, 0, 1, 2);
    grid->addWidget(range_, 2, 0, 1, 2);
    grid->addWidget(confirm_, 3, 0);
    grid->addWidget(cancel_, 3, 1);
    setFixedSize(240, 180);
    connect(options, &QButtonGroup::idClicked, this, [this] { optionChanged(); });
    connect(confirm_, &QPushButton::clicked, this, &PageRangeDialog::confirm);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PageRangeDialog::optionChanged() {
    range_->setEnabled(some_->isChecked());
    if (some_->isChecked()) {
        // The mask has five places before the dash, so four blanks put the 1 in the fifth place.
        // This sample replaces whatever the box held before.
        range_->setText(QStringLiteral("    1-100"));
        range_->setFocus();
        range_->setCursorPosition(0);
    }
}

void PageRangeDialog::confirm() {
    // The range box keeps its text while disabled, so the radio button decides, not the box. With
    // the sample range untouched the answer is "1-100".
    answer_ = all_->isChecked() ? PageRangePicker::kAll : range_->text().trimmed();
    accept();
}

QString DialogPageRangePicker::pick(const QString& caption) {
    PageRangeDialog dialog(caption, parent_);
    dialog.exec();
    return dialog.answer();
}

}  // namespace orlex::report
