// The drop-down cell editor.
#include "slips/forms/ConditionDelegate.h"

#include <QComboBox>

namespace orlex::slips {

// The choices are asked for anew each time an editor opens. The blank first entry lets the user
// clear the cell.
QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    box->addItem(QString(), QString());
    for (const auto& [code, name] : choices_()) box->addItem(code + QLatin1Char(' ') + name, code);
    return box;
}

// Matches on the code held as item data, not on the shown text. Blanks around the cell's code are
// trimmed first, and an unknown code selects the blank entry.
void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) return;
    const int at = box->findData(index.data(Qt::EditRole).toString().trimmed());
    box->setCurrentIndex(at < 0 ? 0 : at);
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* box = qobject_cast<QComboBox*>(editor)) model->setData(index, box->currentData().toString(), Qt::EditRole);
}

}  // namespace orlex::slips
