// Editors with the grid's keys.
#include "framework/editing/DetailGridDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "framework/editing/DetailGridModel.h"

namespace orlex::framework {

namespace {
const QList<DetailGridModel::Choice>* choicesOf(const QModelIndex& index) {
    const auto* model = qobject_cast<const DetailGridModel*>(index.model());
    return model ? model->choices(index.column()) : nullptr;
}
}  // namespace

QWidget* DetailGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = nullptr;
    if (const auto* choices = choicesOf(index)) {
        auto* list = new QComboBox(parent);
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        for (const DetailGridModel::Choice& c : *choices) list->addItem(c.value.trimmed() + QLatin1Char(' ') + c.shown, c.value);
        editor = list;
    } else {
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    if (editor && keyFilter_) editor->installEventFilter(keyFilter_);
    return editor;
}

void DetailGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list || !choicesOf(index)) return QStyledItemDelegate::setEditorData(editor, index);
    const QString value = index.data(Qt::EditRole).toString().trimmed();
    const int at = list->findData(value, Qt::UserRole, Qt::MatchFixedString);
    list->setCurrentIndex(at);
    list->setEditText(at >= 0 ? list->itemText(at) : value);
    if (list->lineEdit()) list->lineEdit()->selectAll();  // typing replaces, as in a text cell
}

// A listed entry gives its value; typed text gives its first word (the value typed alone).
void DetailGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* list = qobject_cast<QComboBox*>(editor);
    if (!list || !choicesOf(index)) return QStyledItemDelegate::setModelData(editor, model, index);
    const QString text = list->currentText().trimmed();
    const int at = list->findText(text, Qt::MatchFixedString);
    model->setData(index, at >= 0 ? list->itemData(at) : QVariant(text.section(QLatin1Char(' '), 0, 0)), Qt::EditRole);
}

void DetailGridDelegate::finishEditing(QWidget* editor) {
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace orlex::framework
