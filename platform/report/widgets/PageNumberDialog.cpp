// One line of the page-number window: total, from, to.
#include "platform/report/widgets/PageNumberDialog.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orlex::report {

namespace {

// Asks for the first and last page to print in one modal row and hands both back as a pair of
// numbers. The picker builds the dialog on its stack, runs it and then reads the two boxes. Both
// boxes come from one helper, which limits them to four characters within 0 to 9999 and makes the
// box the parent of its validator, so the two are destroyed together.
QLineEdit* pageBox(int page, QWidget* parent) {
    auto* box = new QLineEdit(QString::number(page), parent);
    box->setMaxLength(4);
    box->setValidator(new QIntValidator(0, 9999, box));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return box;
}

}  // namespace

PageNumberDialog::PageNumberDialog(const QString& caption, int total, int first, int last, bool english, QWidget* parent)
    : QDialog(parent), first_(pageBox(first, this)), last_(pageBox(last, this)),
      confirm_(new QPushButton(english ? QStringLiteral("OK") : QStringLiteral("確定"), this)) {
    setWindowTitle(caption);
    setModal(true);
    QFont font(QStringLiteral("新細明體"));
    font.setPointSize(12);
    setFont(font);
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel((english ? QStringLiteral("Total pages:") : QStringLiteral("總頁數:")) + QString::number(total)));
    row->addWidget(new QLabel(english ? QStringLiteral("Print page:From") : QStringLiteral("列印頁數:從")));
    row->addWidget(first_);
    row->addWidget(new QLabel(english ? QStringLiteral(" to") : QStringLiteral(" 至")));
    row->addWidget(last_);
    row->addWidget(confirm_);
    confirm_->setDefault(true);
    connect(confirm_, &QPushButton::clicked, this, &QDialog::accept);
}

std::pair<int, int> PageNumberDialog::pages() const { return {first_->text().toInt(), last_->text().toInt()}; }

std::pair<int, int> DialogPageNumberPicker::pick(const QString& caption, int total, int first, int last) {
    PageNumberDialog dialog(caption, total, first, last, english_, parent_);
    dialog.exec();
    // The boxes are children of the dialog, so their text has to be read before it leaves scope.
    // Left untouched, first 1 and last 20 come back as {1, 20}.
    return dialog.pages();
}

}  // namespace orlex::report
