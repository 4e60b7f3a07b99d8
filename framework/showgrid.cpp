// Pick grid: choose, cancel, keys and row colours.
#include "framework/showgrid.h"

#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/PictureButton.h"
#include "framework/stdforms.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/PickRequest.h"

namespace orlex::framework {

// Lists the rows of a cursor and ends the window with a key or a cancel mark. Buttons, double
// clicks and keys all meet in choose and cancel, which run the replaceable actions. The default
// actions write pshowmark and pKeyvalue to the form before they release it, because a modal exec
// returns pKeyvalue once its loop ends. The connection made in bind moves the cursor along with
// the grid's current row.
showgrid::showgrid(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setTabKeyNavigation(false);
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->setModel(&model_);
    delegate_ = new ActiveRowDelegate(Grid1);
    Grid1->setItemDelegate(delegate_);
    // The filter sees Enter and Esc before the table can use them for itself.
    Grid1->installEventFilter(this);
    connect(Grid1, &QAbstractItemView::doubleClicked, this, &showgrid::cellDoubleClicked);

    Command1 = pictureButton(form.state(), this, QStringLiteral("Command1"), QStringLiteral("kvsure.bmp"),
                             QStyle::SP_DialogOkButton, QStringLiteral("確定"));
    Command2 = pictureButton(form.state(), this, QStringLiteral("Command2"), QStringLiteral("kvquit.bmp"),
                             QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
    connect(Command1, &QPushButton::clicked, this, &showgrid::choose);
    connect(Command2, &QPushButton::clicked, this, &showgrid::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    // Set here so that choose and cancel have something to call from the start; calling an empty
    // std::function would throw.
    chooseAction = [this] { chooseAsClass(); };
    cancelAction = [this] { cancelAsClass(); };
}

void showgrid::bind(db::Cursor* cursor, const QList<GridColumn>& columns) {
    cursor_ = cursor;
    model_.setSourceModel(cursor);
    model_.setColumns(columns);
    model_.setDateFormat(form_.dateFormat());
    if (cursor) {
        const int row = cursor->currentModelRow();
        // A negative row means that the cursor stands on no row, so the first one is shown. An
        // empty model gets no current cell.
        if (model_.rowCount() > 0) Grid1->setCurrentIndex(model_.index(row < 0 ? 0 : row, 0));
    }
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (cursor_ && current.isValid()) cursor_->goModelRow(current.row());
                Grid1->viewport()->update();
            });
}

QString showgrid::keyOfActiveRow() const {
    const QModelIndex current = Grid1->currentIndex();
    if (!current.isValid()) return {};
    return model_.index(current.row(), 0).data(Qt::EditRole).toString();
}

void showgrid::choose() { chooseAction(); }

void showgrid::chooseAsClass() {
    form_.pshowmark = true;
    form_.pKeyvalue = keyOfActiveRow();
    form_.release();
}

void showgrid::cancel() { cancelAction(); }

void showgrid::cancelAsClass() {
    form_.pshowmark = false;
    // This value differs from the blank key that choosing without a row returns, so a caller can
    // tell the two apart.
    form_.pKeyvalue = ui::noShow();
    form_.release();
}

void showgrid::cellDoubleClicked(const QModelIndex& index) {
    if (!index.isValid()) return;
    if (index.column() != 0 && index.column() != secondChooser && !moreChoosers.contains(index.column())) return;
    // The current cell moves to column 0 of the same row, the only column in which Enter chooses.
    if (index.column() != 0) Grid1->setCurrentIndex(model_.index(index.row(), 0));
    choose();
}

bool showgrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // In other columns Enter goes on to the table's own handling.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Grid1->currentIndex().column() == 0) {
            choose();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orlex::framework
