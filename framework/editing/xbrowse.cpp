// Entry test, cell tracking, keys and the line buttons of the detail grid.
#include "framework/editing/xbrowse.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "framework/editing/DetailGridDelegate.h"
#include "framework/editing/DetailRows.h"
#include "framework/PickListTable.h"
#include "framework/stdforms.h"
#include "platform/db/DataSession.h"
#include "platform/ui/forms/DialogServices.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {

// Keeps a Qt table view and a database cursor on the same row and edits the cursor's rows through
// the view. A cell change in the view moves the cursor, and a pointer move in the cursor moves the
// view; syncing_ marks that second path so it does not feed back into the first. bind() attaches
// the cursor named by pbrowselect to the model. The row actions work on the cursor directly, then
// bring focus and pointer back to the affected row. Forms count rows and columns from 1 and the
// model from 0, so indexes are shifted where the two meet.
xbrowse::xbrowse(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    Grid1 = new DetailGridView(this);
    Grid1->beyondLastRow = [this](const QModelIndex& from) { return appendRowBeyondEnd(from); };
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setModel(&model_);
    Grid1->setItemDelegate(new DetailGridDelegate(this, Grid1));
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(25);
    Grid1->horizontalHeader()->setFixedHeight(25);
    Grid1->installEventFilter(this);
    // Key presses go to the grid and mouse presses to its viewport, so both need the filter.
    Grid1->viewport()->installEventFilter(this);
    layout->addWidget(Grid1);

    const bool english = form.english();
    auto* buttons = new QHBoxLayout;
    // The line buttons carry pictures in the design; without them a short word stands in,
    // so a button is never an empty square.
    const auto button = [&](const char* member, const char* tip, const char* englishTip, const char* word,
                            const char* englishWord) {
        auto* b = new scmdbtn(this, QLatin1String(member), QString());
        b->setText(english ? QLatin1String(englishWord) : QString::fromUtf8(word));
        b->setToolTip(english ? QLatin1String(englishTip) : QString::fromUtf8(tip));
        // Return in a cell editor ends the edit; it must not press the button last clicked.
        b->setAutoDefault(false);
        b->setDefault(false);
        buttons->addWidget(b);
        return b;
    };
    Scmdbtn1 = button("Scmdbtn1", "插入一行", "Insert a row", "插入", "Insert");
    Scmdbtn2 = button("Scmdbtn2", "刪除一行", "Delete a row", "刪除", "Delete");
    Scmdbtn3 = button("Scmdbtn3", "覆製一行", "Copy a row", "複製", "Copy");
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(Scmdbtn1, &QPushButton::clicked, this, [this] { insertRow(); });
    connect(Scmdbtn2, &QPushButton::clicked, this, [this] { deleteRow(); });
    connect(Scmdbtn3, &QPushButton::clicked, this, [this] { copyRow(); });

    model_.codeCheck = [this](int column, const QString& code) { return checkCode(column, code); };
    // The view gets its selection model from setModel above, so this connection must come after
    // it. bind() swaps only the source behind model_, which leaves the connection in place.
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (!now.isValid()) return;
                pactiverow = now.row() + 1;
                pactivecol = now.column() + 1;
                // The active cell is recorded on both paths, but a change that came from the
                // cursor stops here: it neither moves the cursor again nor calls cellChanged.
                if (syncing_) return;
                if (db::Cursor* c = cursor()) c->goModelRow(now.row());
                cellChanged(pactiverow, pactivecol);
            });
    // The entry test runs when the focus comes into the grid from elsewhere.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inGrid = [this](QWidget* w) { return w && (w == Grid1 || Grid1->isAncestorOf(w)); };
        // Entered by a click, the grid stays where it is: the click picks the cell.
        if (inGrid(now) && !inGrid(old)) enterGrid(QApplication::mouseButtons() == Qt::NoButton);
    });
    connect(&form, &stdforms::stateChanged, this, [this] { applyEditability(); });
    applyEditability();
}

// Looked up by name on each call, so a changed pbrowselect takes effect here at once, while the
// model keeps the cursor of the last bind(). The result may be null and has to be tested.
db::Cursor* xbrowse::cursor() const { return form_.session().cursor(pbrowselect.trimmed().toStdString()); }

// The columns are set before applyEditability, which sizes its read-only list by the column count.
// Without a cursor the model gets a null source and no pointer is followed.
void xbrowse::bind(const QList<GridColumn>& columns) {
    db::Cursor* c = cursor();
    // Binding the same cursor again would otherwise run syncFromCursor twice for one move. A
    // cursor destroyed in the meantime reads as null through the QPointer and is skipped.
    if (bound_) disconnect(bound_, nullptr, this, nullptr);
    bound_ = c;
    model_.setSourceModel(c);
    model_.setColumns(columns);
    model_.setDateFormat(form_.dateFormat());
    if (c) connect(c, &db::Cursor::pointerMoved, this, [this] { syncFromCursor(); });
    applyEditability();
    syncFromCursor();
}

void xbrowse::setAmountMask(int column) { setColumnMask(column, form_.state().cAmopic); }
void xbrowse::setQuantityMask(int column) { setColumnMask(column, form_.state().cQtypic); }

// Column 3 of a form is stored as model column 2; checkCode and pickCode look the settings up by
// that 0-based number.
void xbrowse::setCodeColumn(int column, const QString& pshowform, const CodeFieldSettings& check) {
    model_.setCodeColumn(column - 1, {pshowform, check});
}

bool xbrowse::buttonsAllowed() const { return EditStateMachine::isEntry(form_.pCondflag()); }

void xbrowse::applyEditability() {
    const bool entry = buttonsAllowed();
    QList<bool> readOnly;
    // Character n of the mask belongs to column n, so "1101111" locks only the third column. A
    // column past the end of the mask is not locked: with the default seven characters, an eighth
    // column stays open.
    for (int n = 0; n < model_.columnCount(); ++n) readOnly.append(n < pbrowmark.size() && pbrowmark.at(n) == QLatin1Char('0'));
    model_.setEditable(entry, readOnly);
    for (scmdbtn* b : {Scmdbtn1, Scmdbtn2, Scmdbtn3}) b->setEnabled(entry);
}

void xbrowse::syncFromCursor() {
    db::Cursor* c = cursor();
    if (!c || syncing_) return;
    const int row = c->currentModelRow();
    // A negative row means the pointer stands on no row of the model; the current cell is then
    // left alone.
    if (row < 0) return;
    // setCurrentIndex emits currentChanged before it returns. Without the flag that handler would
    // send the cursor to the row it is already on and report a cell change.
    syncing_ = true;
    // The column is kept while the row follows the pointer; with no current cell it is -1, which
    // becomes 0.
    const int column = std::max(0, Grid1->currentIndex().column());
    Grid1->setCurrentIndex(model_.index(row, column));
    syncing_ = false;
}

// Unlike the row actions, this leaves the grid's cursor selected in the session. Outside an entry
// state the selection, the move to the top and the first row are skipped.
void xbrowse::enterGrid(bool toRememberedCell) {
    db::Cursor* c = cursor();
    if (c && buttonsAllowed()) {
        form_.session().select(pbrowselect.trimmed().toStdString());
        if (toRememberedCell) c->goTop();
        // An empty cursor gets one numbered row, so there is a cell to type into.
        if (c->count() == 0) DetailRows::appendNumbered(*c);
    }
    applyEditability();
    if (!toRememberedCell) return;
    // A row that no longer exists falls back to the last one: pactiverow 5 with 3 rows clamps 4 to
    // 2. The inner max keeps the upper bound at 0 for an empty model, since clamp needs bounds in
    // order.
    const int row = std::clamp(pactiverow - 1, 0, std::max(0, model_.rowCount() - 1));
    const int column = std::clamp(pactivecol - 1, 0, std::max(0, model_.columnCount() - 1));
    if (model_.rowCount() > 0) Grid1->setCurrentIndex(model_.index(row, column));
}

// An override that does not call this version also silences onCellChanged.
void xbrowse::cellChanged(int row, int column) {
    if (onCellChanged) onCellChanged(row, column);
}

void xbrowse::focusFirstColumn() {
    // Taking the focus can run enterGrid, which may move the pointer, so the row is read only
    // afterwards.
    Grid1->setFocus(Qt::OtherFocusReason);
    if (db::Cursor* c = cursor(); c && c->currentModelRow() >= 0) {
        syncing_ = true;
        Grid1->setCurrentIndex(model_.index(c->currentModelRow(), 0));
        syncing_ = false;
    }
}

// The line number of a row added at the end is given with the row, so typing starts in
// the next column that takes input.
int xbrowse::firstEnterableColumn(int row) const {
    // With the line number in column 0, column 1 locked and column 2 open, the result is 2. The
    // number column is returned only if no other column takes input, and 0 if none does. Check box
    // columns count as taking input.
    const db::Cursor* c = cursor();
    const QString numbered = c ? QString::fromStdString(DetailRows::lineNumberField(*c)) : QString();
    const int numberColumn = numbered.isEmpty() ? -1 : model_.columnOf(numbered);
    int first = -1;
    for (int column = 0; column < model_.columnCount(); ++column) {
        if (!(model_.flags(model_.index(row, column)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) continue;
        if (column != numberColumn) return column;
        if (first < 0) first = column;
    }
    return std::max(first, 0);
}

// Tab past the last cell and Down below the last row add a row where the grid allows it,
// and go to its first column that takes input.
QModelIndex xbrowse::appendRowBeyondEnd(const QModelIndex& from) {
    db::Cursor* c = cursor();
    // An invalid index tells the view that no row was added.
    if (!c || !pallowaddrows || !buttonsAllowed() || !from.isValid()) return {};
    DetailRows::appendNumbered(*c);
    const int row = model_.rowCount() - 1;
    const QModelIndex added = model_.index(row, firstEnterableColumn(row));
    // The append moves the pointer, and following it may make the new cell current
    // without a cell change; report it here then.
    if (Grid1->currentIndex() == added) cellChanged(added.row() + 1, added.column() + 1);
    return added;
}

namespace {

// The pointer by 0-based position (-1: past the last row), as a move through the
// focus may have changed it.
void goPosition(db::Cursor& c, long position) {
    // Position 3 is reached as the top plus three rows, and 0 is the top itself. For -1 the
    // pointer goes to the last row and one step beyond it.
    c.goTop();
    if (position < 0) {
        c.goBottom();
        c.skip(1);
    } else if (position > 0) {
        c.skip(position);
    }
}

}  // namespace

void xbrowse::insertRow() {
    db::Cursor* c = cursor();
    if (!buttonsAllowed() || !c) return;
    db::DataSession& session = form_.session();
    // The session's selected alias is put back at the end, because the work below, including a run
    // of enterGrid, selects the grid's cursor.
    const std::string remembered = session.selectedAlias();
    session.select(pbrowselect.trimmed().toStdString());
    if (DetailRows::insertAfterCurrent(*c)) {
        // The position is taken before the refresh and the focus change, as either may move the
        // pointer; goPosition then returns to the new row.
        const long at = c->position();
        form_.refresh();
        focusFirstColumn();
        goPosition(*c, at);
    }
    if (!remembered.empty()) session.select(remembered);
}

void xbrowse::deleteRow() {
    db::Cursor* c = cursor();
    if (!buttonsAllowed() || !c) return;
    db::DataSession& session = form_.session();
    const std::string remembered = session.selectedAlias();
    session.select(pbrowselect.trimmed().toStdString());
    // The flag is true only when mark 26 reads "0", the setting under which the remaining lines
    // are renumbered.
    if (DetailRows::deleteCurrent(*c, form_.state().getmark(26, 1) == QStringLiteral("0"))) {
        const long at = c->position();
        form_.refresh();
        focusFirstColumn();
        goPosition(*c, at);
    }
    if (!remembered.empty()) session.select(remembered);
}

void xbrowse::copyRow() {
    db::Cursor* c = cursor();
    if (!buttonsAllowed() || !c) return;
    db::DataSession& session = form_.session();
    const std::string remembered = session.selectedAlias();
    session.select(pbrowselect.trimmed().toStdString());
    if (DetailRows::copyCurrent(*c)) {
        // Same order as in insertRow, but without a form refresh.
        const long at = c->position();
        focusFirstColumn();
        goPosition(*c, at);
    }
    if (!remembered.empty()) session.select(remembered);
}

// True lets the code stand. Blank codes and columns without code settings pass without a lookup.
bool xbrowse::checkCode(int column, const QString& code) {
    const DetailGridModel::CodeColumn* codeColumn = model_.codeColumn(column);
    if (!codeColumn || code.trimmed().isEmpty()) return true;
    const auto found = CodeCheck::exists(form_.session(), codeColumn->settings, CodeLookup::Query, code.trimmed());
    // Only a definite "not there" is refused: a lookup without an answer passes, and so does an
    // unknown code where letUnknownThrough is set.
    if (!found || *found || codeColumn->settings.letUnknownThrough) return true;
    form_.showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
    return false;
}

void xbrowse::pickCode() {
    const QModelIndex at = Grid1->currentIndex();
    const DetailGridModel::CodeColumn* codeColumn = model_.codeColumn(at.column());
    const auto* dialogs = form_.environment().ui.dialogs;
    if (!at.isValid() || !codeColumn || !model_.editable(at) || !dialogs || !dialogs->picks) return;
    const QString start = model_.data(at, Qt::EditRole).toString();
    const QString result = PickListTable::openForCode(form_, {codeColumn->pshowform, start, 5, 5, &form_, {}});
    // A closed list without a choice returns the noShow value; pshowmark turns false and the cell
    // keeps its content.
    form_.pshowmark = result != ui::noShow();
    if (form_.pshowmark && model_.setPicked(at, result) && onCodePicked) onCodePicked(at.row() + 1, at.column() + 1);
}

bool xbrowse::handleKey(QObject* watched, QKeyEvent* event) {
    const ui::KeyMap::Hit hit = ui::KeyMap::actionFor(event->key(), event->modifiers());
    // A key that did not come from Grid1 is taken to come from a cell editor, which is finished
    // before the action so that the action does not run with the editor still open.
    auto* editor = watched != Grid1 ? qobject_cast<QWidget*>(watched) : nullptr;
    auto* delegate = qobject_cast<DetailGridDelegate*>(Grid1->itemDelegate());
    switch (hit.action) {
    case ui::KeyMap::Action::Pick:
        if (editor && delegate) delegate->finishEditing(editor);
        pickCode();
        return true;
    case ui::KeyMap::Action::Save:
    case ui::KeyMap::Action::Undo:
        if (editor && delegate) delegate->finishEditing(editor);
        form_.pressToolbarKey(hit.action);
        return true;
    case ui::KeyMap::Action::Focus:
        if (editor && delegate) delegate->finishEditing(editor);
        form_.focusKey(hit.focusKey);
        return true;
    case ui::KeyMap::Action::None: break;
    }
    // Unmapped keys go on to their normal handling.
    return false;
}

bool xbrowse::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) return handleKey(watched, static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::MouseButtonPress && watched == Grid1->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && onCellRightClicked) {
        const QModelIndex at = Grid1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid()) {
            // Making the cell current first lets currentChanged move the cursor, so the callback
            // finds it on the clicked row.
            Grid1->setCurrentIndex(at);
            onCellRightClicked(at.row() + 1, at.column() + 1);
            return true;
        }
    }
    // Consuming the double click on an editable code cell keeps the view's own edit trigger from
    // opening an editor; elsewhere the click goes on to the view.
    if (event->type() == QEvent::MouseButtonDblClick && watched == Grid1->viewport()) {
        const QModelIndex at = Grid1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid() && model_.codeColumn(at.column()) && model_.editable(at)) {
            Grid1->setCurrentIndex(at);
            pickCode();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orlex::framework
