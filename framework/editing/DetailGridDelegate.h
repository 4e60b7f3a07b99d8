// Cell editors of the detail grid carry the grid's key handling (F2 pick, F3 save,
// F4 undo, F5 to F12 jumps), so the keys work while a cell is being typed into.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace orlex::framework {

class DetailGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    DetailGridDelegate(QObject* keyFilter, QObject* parent) : QStyledItemDelegate(parent), keyFilter_(keyFilter) {}

    // A column with a list of values gets an editable drop-down of them.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Writes the editor's text to the cell and closes it (before Save or a jump).
    void finishEditing(QWidget* editor);

private:
    QPointer<QObject> keyFilter_;
};

}  // namespace orlex::framework
