// The code-table editor: its grid cells, the duplicate check before the toolbar's save
// and the item numbers of reasons.
#include "reference/forms/codetable.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/EntryLineEdit.h"
#include "framework/editing/DetailGridDelegate.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/fhelp.h"
#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"
#include "reference/CodeTableRules.h"

namespace orlex::reference {

namespace {

// The view's declared field of a grid column, null for a computed one.
const db::FieldDef* fieldOf(framework::xbrowse& grid, int column) {
    db::Cursor* rows = grid.cursor();
    const int source = grid.model()->sourceColumn(column);
    // A grid column is first mapped to its position among the cursor's fields. Callers must expect
    // null: the editor then falls back to the base delegate and the column width to 20.
    if (!rows || source < 0 || source >= int(rows->fields().size())) return nullptr;
    return &rows->fields()[size_t(source)];
}

QString trimmedRight(QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text;
}

// Text cells take no more than the view's declared width; the member's upper-case column
// upper-cases as typed; a locked row opens no editor.
class CodeTableCells final : public framework::DetailGridDelegate {
public:
    CodeTableCells(codetable& form, framework::xbrowse& grid)
        : DetailGridDelegate(&grid, grid.Grid1), form_(form), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Returning null is how a Qt delegate refuses to edit; the cell still shows its text.
        if (form_.rowLocked(index.row())) return nullptr;
        const db::FieldDef* field = fieldOf(grid_, index.column());
        if (!field || field->type != db::FieldType::Character) return DetailGridDelegate::createEditor(parent, option, index);
        auto* box = new framework::EntryLineEdit(parent);
        box->setFrame(false);
        const bool code = QString::fromStdString(field->name) == form_.member().codeField;
        const int typed = form_.member().typedCodeWidth;
        // The code column takes the smaller of two limits: a typed width of 4 in a field of 10
        // gives 4, while 0 sets no limit of its own and leaves 10.
        box->setByteWidth(code && typed > 0 ? std::min(typed, field->width) : field->width);
        // Grid columns count from 0 and upperCaseColumn from 1, so its default of 0 matches no
        // column.
        box->setUpperCaseTyping(index.column() + 1 == form_.member().upperCaseColumn);
        box->installEventFilter(&grid_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<framework::EntryLineEdit*>(editor)) {
            // A value padded to the field's full width would leave no room to type, so trailing
            // blanks stay out of the box.
            box->setText(trimmedRight(index.data(Qt::EditRole).toString()));
            return;
        }
        DetailGridDelegate::setEditorData(editor, index);
    }

private:
    codetable& form_;
    framework::xbrowse& grid_;
};

// Save: the member's duplicate check, then the toolbar's own save.
class CodeTableToolbar final : public framework::cmdmenu2 {
public:
    CodeTableToolbar(codetable& form, QWidget* parent) : cmdmenu2(form, parent), form_(form) {}
    bool doSave() override {
        // The check has to come first: the toolbar's save drops the blank rows, and two of them
        // are meant to be refused as duplicates before that.
        if (!form_.codesUnique()) return false;
        return cmdmenu2::doSave();
    }
    // The cell cursor goes into the grid, which gives an empty view its blank row.
    void doEdit() override {
        cmdmenu2::doEdit();
        if (form_.pCondflag() != 3) return;
        QTableView* grid = form_.Xbrowse1->Grid1;
        if (grid->hasFocus()) form_.Xbrowse1->enterGrid();  // no focus change would run it
        else grid->setFocus(Qt::OtherFocusReason);
    }

private:
    codetable& form_;
};

}  // namespace

// The member is kept by reference and read as long as the window lives, so it must outlive the
// window; never pass a temporary.
codetable::codetable(const framework::FormEnvironment& environment, const CodeTableMember& member)
    : stdforms(environment, member.window, SessionKind::Private), member_(member) {}

void codetable::createMembers() {
    db::DataSession& data = session();
    // The name cell's seek relies on the order set here. The view is selected after these tables
    // are opened, so that it and not a look-up table is the current alias.
    for (const auto& [table, order] : member_.lookupTables)
        if (db::Cursor* lookup = data.use(table.toStdString())) lookup->setOrder(order.toStdString());
    const std::string alias = member_.view.toStdString();
    db::Cursor* rows = nullptr;
    // Without a tableOrder the view itself is opened. Otherwise the last two characters of its
    // name are dropped and that table is opened under the view's alias, as asno_v would open asno.
    // The code below goes by the alias and need not tell the two apart.
    if (member_.tableOrder.isEmpty()) {
        rows = data.openView(alias);
    } else if ((rows = data.use(member_.view.chopped(2).toStdString(), alias))) {
        rows->setOrder(member_.tableOrder.toStdString());
    }
    if (rows) rows->setBuffering(db::Buffering::OptimisticTable);
    data.select(member_.view.toStdString());
    form1()->setWindowTitle(member_.caption);

    QList<framework::GridColumn> columns = member_.columns;
    if (member_.nameCell) {
        const CodeTableMember::NameCell cell = *member_.nameCell;
        for (framework::GridColumn& c : columns) {
            if (!c.field.isEmpty()) continue;
            // This runs later, when the grid asks for the cell, so cell is captured by value and
            // the cursor is looked up afresh. A blank code, a table that is not open or a code not
            // found gives an empty name. The seek moves the look-up table's record pointer.
            c.compute = [this, cell](const framework::RowValue& row) -> QString {
                const QString code = row(cell.codeField).toString().trimmed();
                db::Cursor* names = session().cursor(cell.table.toStdString());
                if (code.isEmpty() || !names || !names->seek(db::Value::character(code.toStdString()))) return {};
                return trimmedRight(QString::fromStdString(names->value(cell.nameField.toStdString()).text()));
            };
        }
    }

    Xbrowse1 = new framework::xbrowse(*this, form1());
    Xbrowse1->pbrowselect = member_.view;
    if (!member_.pbrowmark.isEmpty()) Xbrowse1->pbrowmark = member_.pbrowmark;
    Xbrowse1->bind(columns);
    Xbrowse1->Grid1->setItemDelegate(new CodeTableCells(*this, *Xbrowse1));
    for (const CodeTableMember::CodeCell& cell : member_.codeCells)
        Xbrowse1->setCodeColumn(cell.column, cell.pickList, cell.check);
    // Every move of the cell cursor counts, also the grid's own (moving down adds a row).
    if (!member_.itemNumberField.isEmpty())
        connect(Xbrowse1->Grid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& now, const QModelIndex&) {
                    if (now.isValid()) numberItem(now.row() + 1, now.column() + 1);
                });
    // Column widths follow the widths the view declares.
    for (int n = 0; n < columns.size(); ++n) {
        const db::FieldDef* field = fieldOf(*Xbrowse1, n);
        // A width of 10 gives 106 pixels; 4 gives 52 and is raised to 72, and 40 gives 376 and is
        // cut to 360. A column without a field counts as 20, which gives 196.
        const int width = field ? field->width : 20;
        Xbrowse1->Grid1->setColumnWidth(n, std::clamp(width * 9 + 16, 72, 360));
    }
    Xbrowse1->Grid1->horizontalHeader()->setStretchLastSection(true);

    Cmdmenu1 = new CodeTableToolbar(*this, form1());
    Cmdmenu1->ptablename = member_.view;
    Cmdmenu1->pdelkey = member_.codeField + QStringLiteral(" = ''");
    for (QPushButton* hidden : {static_cast<QPushButton*>(Cmdmenu1->prnbtn), static_cast<QPushButton*>(Cmdmenu1->seabtn)}) {
        hidden->setEnabled(false);
        hidden->hide();
    }
    Fhelp1 = new framework::fhelp(*this, form1());

    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Xbrowse1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
    form1()->resize(640, 420);
}

bool codetable::rowLocked(int row) const {
    db::Cursor* rows = Xbrowse1 ? Xbrowse1->cursor() : nullptr;
    if (!rows) return false;
    const db::FieldDef* code = rows->field(member_.codeField.toStdString());
    const int source = rows->fieldIndex(member_.codeField.toStdString());
    if (!code || source < 0 || row < 0 || row >= rows->rowCount()) return false;
    // The row is read through its model index, so the cursor stays where it is while the grid asks
    // about other rows.
    const QString stored = trimmedRight(rows->index(row, source).data(Qt::EditRole).toString());
    const int typed = member_.typedCodeWidth > 0 ? member_.typedCodeWidth : code->width;
    // The width is counted in Big5, where a Chinese character takes two: with a limit of 4, two of
    // them fit and a third locks the row.
    return text::big5Width(stored.toStdString()) > typed;
}

bool codetable::codesUnique() {
    db::Cursor* rows = session().cursor(member_.view.toStdString());
    if (!rows) return true;
    // The loop below runs the cursor to its end, so the place is noted and found again from the
    // top: 3 skips to the fourth row, 0 stays on the first.
    const long at = rows->position();
    std::vector<std::string> codes;
    const QSignalBlocker quiet(rows);  // the grid follows the pointer; it is put back after
    for (rows->goTop(); !rows->eof(); rows->skip()) codes.push_back(rows->value(member_.codeField.toStdString()).text());
    rows->goTop();
    if (at > 0) rows->skip(at);
    if (!firstDuplicateCode(codes)) return true;
    messages().msgbox(member_.duplicateMessage);
    return false;
}

void codetable::numberItem(int row, int column) {
    // A number is given just during entry, in the item number column and to a row that still holds
    // 0, so one typed or stored earlier is kept.
    if (!framework::EditStateMachine::isEntry(pCondflag())) return;
    if (Xbrowse1->model()->columnOf(member_.itemNumberField) != column - 1) return;
    db::Cursor* rows = Xbrowse1->cursor();
    // row counts from 1 and model rows from 0: on entering model row 2, row is 3, the cursor must
    // stand on model row 2, and the item gets 3. With the cursor elsewhere nothing is written,
    // because replace would change the wrong row.
    if (!rows || rows->eof() || rows->currentModelRow() != row - 1 || !rows->value(member_.itemNumberField.toStdString()).number().isZero()) return;
    rows->replace(member_.itemNumberField.toStdString(), db::Value::numeric(text::Decimal(row)));
}

}  // namespace orlex::reference
