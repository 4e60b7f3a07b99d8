// Option group.
#include "framework/opkey.h"

#include <QVBoxLayout>

namespace orlex::framework {

opkey::opkey(stdforms& form, QWidget* parent, const QString& name, const QStringList& captions)
    : QWidget(parent), FieldControl(form, this, EntryRule::EditStates) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions.at(i), this);
        button->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        button->setAutoFillBackground(false);
        group_.addButton(button, i + 1);
        buttons_.append(button);
        layout->addWidget(button);
        watch(button);
    }
    setValue(1);
    connect(&group_, &QButtonGroup::idClicked, this, [this] { acceptField(); });
    applyEntryState();
}

void opkey::setValue(int value) {
    if (QRadioButton* b = button(value)) {
        b->setChecked(true);
        return;
    }
    // A value of no button (0 on a new row) leaves every button unchosen.
    group_.setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_.setExclusive(true);
}

QList<QWidget*> opkey::keyMapWidgets() const {
    QList<QWidget*> carriers;
    for (int i = 0; i < buttons_.size() && i < 2; ++i) carriers.append(buttons_.at(i));
    return carriers;
}

void opkey::setEnterable(bool enterable) {
    setFocusPolicy(Qt::NoFocus);
    for (QRadioButton* b : buttons_) b->setFocusPolicy(enterable ? Qt::StrongFocus : Qt::NoFocus);
}

}  // namespace orlex::framework
