// The chart of accounts window's grid, totals, own button and toolbar actions.
#include "accounting/forms/items.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "accounting/forms/additems.h"
#include "accounting/forms/itemsqry.h"
#include "framework/DialogWindow.h"
#include "framework/GatedButton.h"
#include "framework/editing/LockWaitPrompt.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/fhelp.h"
#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

namespace {

// The grid, the totals, the toolbar and the save all work on the cursor of this name, not on the
// items table directly.
constexpr const char* kCopy = "items_v";
// Positions count from 0 in the order of the bind call in loadWorkingCopy. The setCodeColumn and
// setColumnMask calls count from 1, hence the "+ 1" there and the 4 and 9 for the kind and
// department codes. Moving a column means changing all of these.
constexpr int kCodeColumn = 0, kSideColumn = 2, kDebitColumn = 5, kCreditColumn = 6, kBudgetColumn = 7, kDeptColumn = 8;

// Sends the toolbar's actions to the form. toolbarEdit and toolbarUndo name the base class
// explicitly: editRange and undo need the standard step, and calling doEdit or undoAction from
// there would lead back into the form without end.
class ChartToolbar final : public framework::cmdmenu2 {
public:
    ChartToolbar(items& form, QWidget* parent) : cmdmenu2(form, parent), form_(form) {
        showbtn->setEnabled(false);
        showbtn->hide();
    }
    void doEdit() override { form_.editRange(); }
    bool doSave() override { return form_.saveRange(); }
    void doSearch() override { form_.search(); }
    void doPrint() override { form_.print(); }
    void undoAction() override { form_.undo(); }
    void toolbarEdit() { cmdmenu2::doEdit(); }
    void toolbarUndo() { cmdmenu2::undoAction(); }

private:
    items& form_;
};

// A name column: the name of the row's code in a table the window keeps open in code order.
framework::GridColumn nameColumn(items& form, const QString& header, const char* codeField, const char* table,
                                 const char* nameField) {
    framework::GridColumn column{QString(), header};
    column.compute = [&form, codeField, table, nameField](const framework::RowValue& row) -> QString {
        const std::string code = text::rtrim(row(QString::fromLatin1(codeField)).toString().toStdString());
        db::Cursor* names = form.session().cursor(table);
        if (code.empty() || !names) return {};
        // The seek moves the pointer of the shared lookup table while the grid is only asking for
        // a cell's text; blocking the signals keeps that move from being announced.
        const QSignalBlocker quiet(names);
        // The seek needs the code order that createMembers sets on kind and dept. An unknown code
        // shows an empty name.
        if (!names->seek(db::Value::character(code))) return {};
        return QString::fromStdString(text::rtrim(names->value(nameField).text()));
    };
    return column;
}

ChartRow rowOf(const db::Cursor& c) {
    ChartRow r;
    r.itemno = c.value("itemno").text();
    r.itemname = c.value("itemname").text();
    r.side = c.value("short").text();
    r.kindno = c.value("kindno").text();
    r.remaina = c.value("remaina").number();
    r.remainb = c.value("remainb").number();
    r.pricep = c.value("pricep").number();
    r.deptno = c.value("deptno").text();
    r.eitemname = c.value("eitemname").text();
    r.lgitemno = c.value("lgitemno").text();
    return r;
}

// Only the first four bytes count: a code with four leading blanks is blank even if characters
// follow.
bool blankCode(const ChartRow& row) { return text::alltrim(text::big5Cut(row.itemno, 4)).empty(); }

}  // namespace

// Adds up one field over all rows of the cursor; an alias that is not open gives zero. It leaves
// that alias selected and the pointer on the first row, so a caller that needs the current row
// must note it beforehand.
text::Decimal getitemsv(db::DataSession& session, const std::string& alias, const std::string& field) {
    text::Decimal sum;
    db::Cursor* c = session.cursor(alias);
    if (!c) return sum;
    session.select(alias);
    for (c->goTop(); !c->eof(); c->skip()) sum += c->value(field).number();
    c->goTop();
    return sum;
}

items::items(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("items"), SessionKind::Private) {}

// Dialogs get a copy of the environment that points to this form's private session, so they work
// with the cursors opened here. The copy holds a bare pointer and must not outlive the form.
framework::FormEnvironment items::dialogEnvironment() const {
    framework::FormEnvironment own = environment();
    own.session = &session();
    return own;
}

// A setting that is blank or not a number turns into 0 decimals through toInt.
QString items::amountMask() const {
    return QString::fromStdString(text::getpiccomma(14, state().getmark(242, 1).trimmed().toInt()));
}

void items::createMembers() {
    db::DataSession& data = session();
    // These orders are what the name columns seek by; without them a code could not be looked up
    // in kind or dept.
    if (db::Cursor* kinds = data.use("kind")) kinds->setOrder("kindn");
    if (db::Cursor* depts = data.use("dept")) depts->setOrder("deptn");
    if (db::Cursor* table = data.use("items")) table->setOrder("itemsn");
    form1()->setWindowTitle(QStringLiteral("科目基本資料管理系統"));

    Xbrowse1 = new framework::xbrowse(*this, form1());
    Xbrowse1->pbrowselect = QString::fromLatin1(kCopy);
    // The zeros stand at the fifth and tenth places, where the two computed name columns are;
    // those have no field of their own to write to.
    Xbrowse1->pbrowmark = QStringLiteral("1111011110");
    Xbrowse1->pallowaddrows = false;  // rows come from insert and copy
    // The first call opens the copy and binds the twelve columns, so the code columns, masks and
    // widths below can only be set after it.
    loadWorkingCopy();
    Xbrowse1->setCodeColumn(4, QStringLiteral("seekkind"), {QStringLiteral("kind"), QStringLiteral("kindno"), QStringLiteral("kindn")});
    Xbrowse1->setCodeColumn(9, QStringLiteral("seekdept"), {QStringLiteral("dept"), QStringLiteral("deptno"), QStringLiteral("deptn")});
    const QString decimals = state().getmark(242, 1);
    Xbrowse1->setColumnMask(kDebitColumn + 1, amountMask());
    Xbrowse1->setColumnMask(kCreditColumn + 1, amountMask());
    Xbrowse1->setColumnMask(kBudgetColumn + 1, QString::fromStdString(text::getimk(14, decimals.trimmed().toStdString())));
    // checkCell judges the typed value and can refuse it; cellWritten works on the row once the
    // value is in the copy, to adjust it or renew a total.
    Xbrowse1->model()->cellCheck = [this](int column, const QVariant& value) { return checkCell(column, value); };
    Xbrowse1->model()->cellWritten = [this](const QModelIndex& index) { cellWritten(index); };
    const int widths[] = {90, 220, 40, 48, 120, 120, 120, 120, 64, 120, 220, 120};
    for (int n = 0; n < 12; ++n) Xbrowse1->Grid1->setColumnWidth(n, widths[n]);

    Debit = new QLineEdit(form1());
    Debit->setObjectName(QStringLiteral("Text1"));
    Credit = new QLineEdit(form1());
    Credit->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {Debit, Credit}) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAlignment(Qt::AlignRight);
    }
    Note1 = new framework::slabel(form1());
    Note1->setText(QStringLiteral("(刪除說明:科目名稱第一碼為@,系統自動刪除)"));
    Cmdmenu1 = new ChartToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kCopy);
    Cmdmenu1->pdelkey = QStringLiteral("itemno = ''");
    // Adding accounts is the New right, as the full toolbar's New.
    auto* add = new framework::GatedButton(*this, 2, QStringLiteral("新增\\<A"), form1());
    add->setObjectName(QStringLiteral("Addbtn"));
    add->onClick([this] { this->add(); });
    Addbtn = add;
    Fhelp1 = new framework::fhelp(*this, form1());

    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Xbrowse1, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(Note1);
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("借方餘額"), form1()));
    totals->addWidget(Debit);
    totals->addWidget(new QLabel(QStringLiteral("貸方餘額"), form1()));
    totals->addWidget(Credit);
    layout->addLayout(totals);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addWidget(Addbtn);
    bottom->addStretch();
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
    form1()->resize(1100, 560);
    // Comes last because it writes into the Debit and Credit boxes created above.
    showTotals();
}

// Fills the grid again, with the whole chart or, when both bounds are given, with the accounts
// from first to last. Unsaved edits in the copy are lost, so it must not be called while a range
// is being edited.
void items::loadWorkingCopy(const std::string* first, const std::string* last) {
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Cursor* copy = data.cursor(kCopy);
    // The view is opened and its columns bound only once; later calls keep the cursor and renew
    // its rows.
    if (!copy) {
        copy = data.openView(kCopy);
        if (copy) copy->setBuffering(db::Buffering::OptimisticTable);
        Xbrowse1->bind({{QStringLiteral("itemno"), QStringLiteral("科目代號")},
                        {QStringLiteral("itemname"), QStringLiteral("   科     目     名     稱")},
                        {QStringLiteral("short"), QStringLiteral("+/-")},
                        {QStringLiteral("kindno"), QStringLiteral("類別")},
                        nameColumn(*this, QStringLiteral("類別名稱"), "kindno", "kind", "kindname"),
                        {QStringLiteral("remaina"), QStringLiteral("借方期初餘額")},
                        {QStringLiteral("remainb"), QStringLiteral("貸方期初餘額")},
                        {QStringLiteral("pricep"), QStringLiteral("預 算 額 度")},
                        {QStringLiteral("deptno"), QStringLiteral("部門代號")},
                        nameColumn(*this, QStringLiteral("部門名稱"), "deptno", "dept", "deptname"),
                        {QStringLiteral("eitemname"), QStringLiteral("英文科目名稱")},
                        {QStringLiteral("lgitemno"), QStringLiteral("簡碼")}});
        Xbrowse1->model()->setHeaderData(kSideColumn, Qt::Horizontal,
                                         QStringLiteral("請以 - 表示貸方科目,+ 或空白表示借方科目"), Qt::ToolTipRole);
    }
    if (!copy) return;
    // The copy sends nothing to the table: its buffer only hides what lies outside the range.
    copy->tableRevert(db::UpdateScope::AllRows);
    // The revert has already dropped old edits and the deletions of an earlier range, so accounts
    // hidden by that range come back here.
    copy->requery();
    if (first && last) {
        db::Params params;
        params.set("first", db::Value::character(text::rtrim(*first)));
        params.set("last", db::Value::character(text::rtrim(*last)));
        // Both bounds stay in the grid: with 1101 and 1199, the accounts 1100 and 1200 are taken
        // out and 1101 and 1199 remain.
        copy->deleteWhere("itemno < :first OR itemno > :last", params);
    }
    copy->goTop();
    if (!remembered.empty() && remembered != kCopy) data.select(remembered);
}

// Returns the rows in grid order and leaves the pointer past the last one; removeRows and the
// totals go back to the top themselves.
std::vector<ChartRow> items::gridRows() const {
    std::vector<ChartRow> rows;
    db::Cursor* copy = session().cursor(kCopy);
    if (!copy) return rows;
    const QSignalBlocker quiet(copy);  // the grid follows the pointer; it is put back after
    for (copy->goTop(); !copy->eof(); copy->skip()) rows.push_back(rowOf(*copy));
    return rows;
}

// Deletes the rows that drop picks. The choice is made on a snapshot whose index equals the number
// of skips from the top, and the loop runs backwards so that this stays true: of rows 0 to 4,
// deleting 3 first leaves row 1 in its place, while deleting 1 first would move row 3 to 2.
void items::removeRows(const std::function<bool(const ChartRow&)>& drop) {
    db::Cursor* copy = session().cursor(kCopy);
    if (!copy) return;
    const std::vector<ChartRow> rows = gridRows();
    for (std::size_t n = rows.size(); n-- > 0;) {
        if (!drop(rows[n])) continue;
        copy->goTop();
        copy->skip(long(n));
        copy->deleteRecord();
    }
    copy->goTop();
}

void items::showTotal(QLineEdit* box, const char* field) {
    const text::Decimal sum = getitemsv(session(), kCopy, field);
    box->setText(QString::fromStdString(text::formatMask(sum, amountMask().toStdString())).trimmed());
}

void items::showTotals() {
    showTotal(Debit, "remaina");
    showTotal(Credit, "remainb");
}

bool items::checkCell(int column, const QVariant& value) {
    const std::string typed = value.toString().toStdString();
    // A code passes if fitChartCode can make something of it; cellWritten later stores the fitted
    // form under the same setting.
    if (column == kCodeColumn) return fitChartCode(typed, state().getmark(348, 1) == QStringLiteral("1")).has_value();
    // The width is counted in Big5 bytes after trimming: "A1" passes, "A12" does not, and one
    // Chinese character already fills both places.
    if (column == kDeptColumn && text::big5Width(text::rtrim(typed)) > 2) {
        messages().msgbox(QStringLiteral("W會計科目之部門代號只能2碼"));
        return false;
    }
    return true;
}

void items::cellWritten(const QModelIndex& index) {
    db::Cursor* copy = session().cursor(kCopy);
    if (!copy) return;
    // The reads and replacements below act on the current row, so the pointer must first stand on
    // the row that was written.
    copy->goModelRow(index.row());
    switch (index.column()) {
    case kCodeColumn: {
        const std::string typed = copy->value("itemno").text();
        if (auto fitted = fitChartCode(typed, state().getmark(348, 1) == QStringLiteral("1")); fitted && *fitted != typed)
            copy->replace("itemno", db::Value::character(*fitted));
        // An empty kind is filled from the first two bytes of the code after fitting, so 1101
        // gives 11. A kind already entered is kept.
        if (text::alltrim(copy->value("kindno").text()).empty())
            copy->replace("kindno", db::Value::character(text::big5Cut(copy->value("itemno").text(), 2)));
        break;
    }
    case kSideColumn:
        // The wrong sign is already in the copy at this point, so it is replaced by an empty one,
        // which counts as a debit account.
        if (!validSide(copy->value("short").text())) {
            messages().msgbox(QStringLiteral("S請以 + 或空白表示借方科目,以 - 表示貸方科目"));
            copy->replace("short", db::Value::character(std::string()));
        }
        break;
    case kDebitColumn:
    case kCreditColumn: {
        // The total box of the column; the grid stays on the row it was on.
        const int at = copy->currentModelRow();
        showTotal(index.column() == kDebitColumn ? Debit : Credit, index.column() == kDebitColumn ? "remaina" : "remainb");
        copy->goModelRow(at);
        break;
    }
    default: break;
    }
}

void items::focusCodeCell() {
    Xbrowse1->Grid1->setFocus();
    db::Cursor* copy = Xbrowse1->cursor();
    // With no current row the index would be invalid; the grid then gets the focus but no cell is
    // chosen.
    if (copy && copy->currentModelRow() >= 0)
        Xbrowse1->Grid1->setCurrentIndex(Xbrowse1->Grid1->model()->index(copy->currentModelRow(), kCodeColumn));
}

void items::add() {
    // Outside browsing the reload below would throw away the edits in the grid.
    if (pCondflag() != int(framework::EditState::Browse)) return;
    additems::run(dialogEnvironment());
    loadWorkingCopy();
    showTotals();
    refresh();
}

void items::editRange() {
    const QString chosen = itemsqry::ask(dialogEnvironment());
    // The answer holds two codes of eight characters each: "1101    1199    " splits into 1101 and
    // 1199 with their blanks. If both halves are blank, the form stays as it was.
    const QString first = chosen.left(8);
    const QString last = chosen.mid(8, 8);
    if (first.trimmed().isEmpty() && last.trimmed().isEmpty()) {
        messages().msgbox(QStringLiteral("W請選擇欲查詢或修改之科目代號!"));
        return;
    }
    // Kept for saveRange, which hands the same bounds to saveChart together with the rows.
    xlocalbitemno = first;
    xlocaleitemno = last;
    const std::string b = first.toStdString(), e = last.toStdString();
    loadWorkingCopy(&b, &e);
    static_cast<ChartToolbar*>(Cmdmenu1)->toolbarEdit();
    // Adding accounts reloads the copy, so the button stays off until the edit ends in saveRange
    // or undo.
    Addbtn->setEnabled(false);
    showTotals();
    refresh();
}

bool items::saveRange() {
    if (!session().cursor(kCopy)) return false;
    messages().msgbox(QStringLiteral("C科目重複檢查--->餘額借貸檢查--->科目資料回存中!"));
    // Rows named "@..." leave the grid first, also when a check then refuses the batch.
    removeRows(markedForRemoval);
    ChartSaveResult saved;
    {
        // The prompt lives only in this block, so it is gone before the messages about the outcome
        // appear.
        framework::LockWaitPrompt waits(messages(), english());
        // gridRows is read here, after the marked rows have left the copy, so saveChart receives
        // only the remaining ones.
        saved = saveChart(session(), xlocalbitemno.toStdString(), xlocaleitemno.toStdString(), gridRows(),
                          [this](ChartSaveStep step) {
                              messages().msgbox(step == ChartSaveStep::DuplicatesChecked
                                                    ? QStringLiteral("C科目重複檢查-OK-餘額借貸檢查--->科目資料回存中!")
                                                    : QStringLiteral("C科目重複檢查-ok-餘額借貸檢查-ok-科目資料回存中!"));
                          });
    }
    messages().msgbox(QStringLiteral("C"));  // the status window goes before the outcome shows
    // A refusal keeps the form in edit mode: the flags, the toolbar and the Add button are
    // untouched, and the cursor goes to a code cell so that the rows can be corrected and saved
    // again.
    if (saved.status == ChartSaveResult::Status::Refused) {
        messages().msgbox(QString::fromStdString(saved.message));
        showTotals();
        refresh();
        focusCodeCell();
        return false;
    }
    // Rows without a code never reached the chart; the grid keeps the others.
    removeRows(blankCode);
    // Any other failure is shown too, but it ends the edit: the toolbar gets SaveAbandoned instead
    // of Save, and the caller gets false.
    if (!saved.ok()) messages().msgbox(QString::fromStdString(saved.message));
    pnewflag = false;
    pupdmode = false;
    Cmdmenu1->enter(saved.ok() ? framework::EditEvent::Save : framework::EditEvent::SaveAbandoned);
    Addbtn->setEnabled(true);
    showTotals();
    refresh();
    return saved.ok();
}

void items::undo() {
    // The toolbar leaves the edit first; the reload without bounds then drops the edits and brings
    // back the accounts outside the range.
    static_cast<ChartToolbar*>(Cmdmenu1)->toolbarUndo();
    loadWorkingCopy();
    Addbtn->setEnabled(true);
    showTotals();
    refresh();
}

void items::search() {
    // Reloading first makes the search cover the whole chart, not just the range last edited.
    loadWorkingCopy();
    showTotals();
    cItemno.clear();
    cItemno = framework::openDialog(*this, QStringLiteral("itemsfmt"));
    refresh();
    // After a cancelled search the grid still shows the full chart, but no cell is selected.
    if (cItemno.startsWith(ui::noShow())) return;
    db::Cursor* copy = Xbrowse1->cursor();
    if (!copy) return;
    const std::string wanted = text::alltrim(cItemno.toStdString());
    copy->goTop();
    // The text is matched at the start of the code only: "11" stops at the first row whose code
    // begins with 11, not at 2110. A miss returns to the first row, and an empty text stays there.
    if (!wanted.empty())
        if (!copy->locate([&wanted](const db::Cursor& c) { return c.value("itemno").text().rfind(wanted, 0) == 0; }))
            copy->goTop();
    focusCodeCell();
}

void items::print() { framework::openDialog(*this, QStringLiteral("pitems")); }

}  // namespace orlex::accounting
