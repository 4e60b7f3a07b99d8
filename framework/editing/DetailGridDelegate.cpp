// Editors with the grid's keys.
#include "framework/editing/DetailGridDelegate.h"

namespace orlex::framework {

QWidget* DetailGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor && keyFilter_) editor->installEventFilter(keyFilter_);
    return editor;
}

void DetailGridDelegate::finishEditing(QWidget* editor) {
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace orlex::framework
