// Moves past the end of the detail grid, and the keys and clicks that move nowhere.
#include "framework/editing/DetailGridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orlex::framework {

// The editor is the child of the viewport that holds the focus (a drop-down's text box
// sits inside its editor).
QWidget* DetailGridView::openEditor() const {
    if (state() != EditingState) return nullptr;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == viewport()) return w;
    return nullptr;
}

void DetailGridView::commitOpenEditor() {
    QWidget* editor = openEditor();
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The open editor is written before the move is worked out: written later, its commit
// would move the cursor's pointer back to its own row in the middle of the move (and an
// added row would be numbered on the wrong line, or its text lost).
QModelIndex DetailGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    commitOpenEditor();
    const QModelIndex current = currentIndex();
    const int lastRow = model() ? model()->rowCount() - 1 : -1;
    const int lastColumn = model() ? model()->columnCount() - 1 : -1;
    const bool pastLastCell = action == MoveNext && current.row() == lastRow && current.column() == lastColumn;
    const bool belowLastRow = action == MoveDown && current.row() == lastRow;
    if (current.isValid() && (pastLastCell || belowLastRow)) {
        const QModelIndex next = beyondLastRow ? beyondLastRow(current) : QModelIndex();
        if (!next.isValid()) return current;
        // The scroll range takes in the new row now, so that it is shown whole.
        updateGeometries();
        scrollTo(next);
        added_ = next;
        return next;
    }
    return QTableView::moveCursor(action, modifiers);
}

// A click on the current cell opens its editor only after the double-click time, and a
// key typed before then would be dropped: the key cancels that wait and opens the editor
// itself, so that it is typed into the cell. A cell that takes no typing takes no key:
// passed on, the key would search the rows by their text and move to another row. Space
// still ticks a tick cell.
void DetailGridView::keyPressEvent(QKeyEvent* event) {
    const bool typed = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && state() != EditingState) {
        const QModelIndex at = currentIndex();
        const Qt::ItemFlags flags = at.isValid() ? model()->flags(at) : Qt::ItemFlags();
        const bool ticks = event->key() == Qt::Key_Space && (flags & Qt::ItemIsUserCheckable);
        if (!(flags & Qt::ItemIsEditable) && !ticks) {
            event->accept();
            return;
        }
        if (!ticks) edit(at, CurrentChanged, nullptr);
    }
    added_ = QPersistentModelIndex();
    QTableView::keyPressEvent(event);
    // Following the cursor onto the added row may already have made a cell of it current,
    // and the view would then take the move for none and pass Tab on to the next control.
    if (added_.isValid()) {
        if (currentIndex() != added_) setCurrentIndex(added_);
        if (!hasFocus() && !isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
        event->accept();
    }
    added_ = QPersistentModelIndex();
}

// The view toggles a tick on its own without making the cell current; it is made current
// first, so that the keys that follow act on the clicked row.
void DetailGridView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at.isValid() && at != currentIndex() &&
        (model()->flags(at) & Qt::ItemIsUserCheckable))
        setCurrentIndex(at);
    QTableView::mousePressEvent(event);
}

}  // namespace orlex::framework
