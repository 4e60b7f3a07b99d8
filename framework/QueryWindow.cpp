// Criteria layout, the two buttons and the exclusion rule of the query windows.
#include "framework/QueryWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/PictureButton.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/PickListService.h"

namespace orlex::framework {

QueryWindow::QueryWindow(const FormEnvironment& environment, const QString& name, const QString& caption)
    : stdforms(environment, name, SessionKind::Shared, int(EditState::Edit)), caption_(caption) {}

void QueryWindow::run() {
    start();
    exec();
}

void QueryWindow::createMembers() {
    form1()->setWindowTitle(caption_);
    auto* layout = new QVBoxLayout(form1());
    auto* criteria = new QGridLayout;
    criteria->setColumnStretch(1, 1);
    createCriteria(*criteria);
    layout->addLayout(criteria);
    Okbtn = pictureButton(state(), form1(), QStringLiteral("Okbtn"), QStringLiteral("kvsure.bmp"),
                          QStyle::SP_DialogOkButton, english() ? QStringLiteral("OK") : QStringLiteral("確定"));
    Cancelbtn = pictureButton(state(), form1(), QStringLiteral("Cancelbtn"), QStringLiteral("kvquit.bmp"),
                              QStyle::SP_DialogCancelButton, english() ? QStringLiteral("Cancel") : QStringLiteral("取消"));
    connect(Okbtn, &QPushButton::clicked, this, [this] {
        if (!gate().mayLeaveFocused()) return;
        if (confirm()) release();
    });
    connect(Cancelbtn, &QPushButton::clicked, this, [this] {
        cancelled();
        release();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Okbtn);
    buttons->addWidget(Cancelbtn);
    layout->addLayout(buttons);
}

void QueryWindow::initFormSet(const QVariantList&) {
    pUserright = QStringLiteral("1111111111");
    setPCondflag(int(EditState::Edit));
}

void QueryWindow::addRow(QGridLayout& layout, const QString& caption, QWidget* field) {
    const int row = layout.rowCount();
    if (!caption.isEmpty()) layout.addWidget(new QLabel(caption, form1()), row, 0);
    layout.addWidget(field, row, 1);
}

QString QueryWindow::pickList(const QString& name, const QString& startValue) {
    return openDialog(*this, name, startValue);
}

void QueryWindow::excludeEachOther(const QList<QLineEdit*>& boxes) {
    for (QLineEdit* box : boxes) {
        connect(box, &QLineEdit::textEdited, this, [boxes, box](const QString& text) {
            const bool blank = text.trimmed().isEmpty();
            for (QLineEdit* other : boxes) {
                if (other != box) other->setEnabled(blank);
            }
        });
    }
}

}  // namespace orlex::framework
