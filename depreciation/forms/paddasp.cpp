// The extension dialog's fields and its confirm check.
#include "depreciation/forms/paddasp.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "framework/PictureButton.h"

namespace orlex::depreciation {

// Collects a new residual, a period kind and a period count for extending a plan, and returns them
// without changing the plan itself. ask() runs the dialog and then reads choice_, which is filled
// when the entries pass the check in confirm(). Cancelling, or closing the window before a
// successful confirm, gives nullopt.
paddasp::paddasp(const framework::FormEnvironment& environment, text::Decimal residual, PeriodKind kind)
    : stdforms(environment, QStringLiteral("paddasp"), SessionKind::Shared, int(framework::EditState::Edit)),
      residual_(residual),
      kind_(kind) {}

std::optional<ExtensionChoice> paddasp::ask(const framework::FormEnvironment& environment, text::Decimal residual,
                                            PeriodKind kind) {
    paddasp dialog(environment, residual, kind);
    dialog.start();
    dialog.exec();
    return dialog.choice();
}

// Ignores the arguments and does not call the base; rights and the Edit state are set here, so the
// fields do not depend on the user's rights for another form.
void paddasp::initFormSet(const QVariantList&) {
    pUserright = QStringLiteral("1111111111");
    setPCondflag(int(framework::EditState::Edit));
}

void paddasp::createMembers() {
    form1()->setWindowTitle(QStringLiteral("屆期延長攤提處理"));
    // Keeps the configured number of decimals within 0 to 4: a setting of 7 gives 4, and text that
    // is no number gives 0.
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    auto* layout = new QVBoxLayout(form1());
    auto* fields = new QFormLayout;
    Restcost = new QLineEdit(QString::fromStdString(residual_.toString(decimals)), form1());
    Restcost->setReadOnly(true);
    Restcost->setFocusPolicy(Qt::NoFocus);
    // Starts at the present residual, which confirm() refuses as it is not lower, so the user has
    // to enter a new value.
    Restcost2 = new QLineEdit(QString::fromStdString(residual_.toString(decimals)), form1());
    Restcost2->setObjectName(QStringLiteral("Restcost2"));
    Year = new QRadioButton(QStringLiteral("年"), form1());
    Month = new QRadioButton(QStringLiteral("月"), form1());
    // The group makes the two buttons exclude each other. A plan of neither kind leaves both
    // unchecked, and confirm() then passes on PeriodKind::None.
    auto* kinds = new QButtonGroup(form1());
    kinds->addButton(Year, 1);
    kinds->addButton(Month, 2);
    (kind_ == PeriodKind::Year ? Year : Month)->setChecked(kind_ == PeriodKind::Year || kind_ == PeriodKind::Month);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(Year);
    kindRow->addWidget(Month);
    Periods = new QLineEdit(QStringLiteral("0"), form1());
    Periods->setObjectName(QStringLiteral("Periods"));
    fields->addRow(QStringLiteral("預留殘值"), Restcost);
    fields->addRow(QStringLiteral("新預留殘值"), Restcost2);
    fields->addRow(QStringLiteral("折舊期別"), kindRow);
    fields->addRow(QStringLiteral("期數"), Periods);
    layout->addLayout(fields);
    Okbtn = framework::pictureButton(state(), form1(), QStringLiteral("Okbtn"), QStringLiteral("kvsure.bmp"),
                                     QStyle::SP_DialogOkButton, QStringLiteral("確定"));
    Cancelbtn = framework::pictureButton(state(), form1(), QStringLiteral("Cancelbtn"), QStringLiteral("kvquit.bmp"),
                                         QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
    connect(Okbtn, &QPushButton::clicked, this, [this] {
        if (confirm()) release();
    });
    connect(Cancelbtn, &QPushButton::clicked, this, [this] {
        cancel();
        release();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Okbtn);
    buttons->addWidget(Cancelbtn);
    layout->addLayout(buttons);
}

bool paddasp::confirm() {
    ExtensionChoice c;
    // Unreadable text falls back to the old residual, and an unreadable count below becomes 0.
    // Both fallbacks fail the check, so a typing error leads to a message instead of a choice.
    c.newResidual = text::Decimal::parse(Restcost2->text().toStdString()).value_or(residual_);
    c.kind = Year->isChecked() ? PeriodKind::Year : Month->isChecked() ? PeriodKind::Month : PeriodKind::None;
    c.periodCount = int(text::Decimal::parse(Periods->text().toStdString()).value_or(text::Decimal()).toLongLong());
    if (const auto refusal = checkExtensionChoice(residual_, c)) {
        messages().msgbox(QString::fromUtf8(refusal->data(), qsizetype(refusal->size())));
        return false;
    }
    // Stored after the check has passed, so a refused entry never reaches the caller.
    choice_ = c;
    return true;
}

void paddasp::cancel() { choice_.reset(); }

}  // namespace orlex::depreciation
