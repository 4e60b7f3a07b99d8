// The classification window's grid, its own buttons and toolbar actions.
#include "reference/forms/asno.h"

#include <QDateTime>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/GatedButton.h"
#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/fhelp.h"
#include "platform/db/Cursor.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"
#include "reference/forms/ClassificationDialogs.h"
#include "reference/forms/asnoin.h"
#include "reference/forms/asnosfmt.h"
#include "reference/forms/pasno.h"

namespace orlex::reference {

namespace {

// The alias of the grid's working copy. Loading, reading and saving all find the cursor by this
// name, and the toolbar and the grid are given the same one.
constexpr const char* kCopy = "asno_v";

// Hands the toolbar's actions to the form. The form also needs the base class's own edit and undo
// steps, but calling doEdit or undoAction would lead straight back to editRange or undo without
// end. toolbarEdit and toolbarUndo therefore name the cmdmenu2 versions directly.
class ClassificationToolbar final : public framework::cmdmenu2 {
public:
    ClassificationToolbar(asno& form, QWidget* parent) : cmdmenu2(form, parent), form_(form) {}
    void doEdit() override { form_.editRange(); }
    bool doSave() override { return form_.saveRange(); }
    void doSearch() override { form_.search(); }
    void doPrint() override { form_.print(); }
    void undoAction() override { form_.undo(); }
    void toolbarEdit() { cmdmenu2::doEdit(); }
    void toolbarUndo() { cmdmenu2::undoAction(); }

private:
    asno& form_;
};

QList<framework::GridColumn> columnsOf(asno& form) {
    framework::GridColumn kindName{QString(), QStringLiteral("類別名稱")};
    // The name is found by a seek on astkind, which depends on the kindn order set in
    // createMembers and moves that cursor's pointer. A blank kind, a table that is not open or an
    // unknown code gives an empty cell. The function refers to the form, so the columns must not
    // outlive it.
    kindName.compute = [&form](const framework::RowValue& row) -> QString {
        const std::string kind = text::rtrim(row(QStringLiteral("kindno")).toString().toStdString());
        db::Cursor* kinds = form.session().cursor("astkind");
        if (kind.empty() || !kinds || !kinds->seek(db::Value::character(kind))) return {};
        return QString::fromStdString(text::rtrim(kinds->value("kindname").text()));
    };
    return {{QStringLiteral("asfixno"), QStringLiteral("分類代號")},
            {QStringLiteral("asfixname"), QStringLiteral("分  類  名  稱")},
            {QStringLiteral("kindno"), QStringLiteral("資產類別")},
            kindName,
            {QStringLiteral("nusey"), QStringLiteral("年限")},
            {QStringLiteral("unit"), QStringLiteral("單位")},
            {QStringLiteral("confrem"), QStringLiteral("構造")}};
}

}  // namespace

asno::asno(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print)
    : stdforms(environment, QStringLiteral("asno"), SessionKind::Private), print_(print) {}

// Dialogs get this window's private session in place of the one in its environment, so they work
// with the tables opened in createMembers.
framework::FormEnvironment asno::dialogEnvironment() const {
    framework::FormEnvironment own = environment();
    own.session = &session();
    return own;
}

// The order of steps matters: the tables are opened before the grid, whose kind name column reads
// astkind, and the buttons exist before any call of setOwnButtons.
void asno::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* table = data.use("asno")) table->setOrder("asnon");
    if (db::Cursor* kinds = data.use("astkind")) kinds->setOrder("kindn");
    form1()->setWindowTitle(QStringLiteral("財物分類建立系統"));

    Xbrowse1 = new framework::xbrowse(*this, form1());
    Xbrowse1->pbrowselect = QString::fromLatin1(kCopy);
    Xbrowse1->pbrowmark = QStringLiteral("1110111");
    Xbrowse1->pallowaddrows = false;  // new rows come from insert and copy
    framework::CodeFieldSettings kind;
    kind.table = QStringLiteral("astkind");
    kind.keyField = QStringLiteral("kindno");
    kind.order = QStringLiteral("kindn");
    Xbrowse1->setCodeColumn(3, QStringLiteral("seekastkind"), kind);
    // The grid must exist by now, because the first load binds its columns; the widths set next
    // need those columns in turn.
    loadWorkingCopy();
    const int widths[] = {150, 240, 80, 140, 48, 48, 240};
    // The widths follow the column order of columnsOf, so a column added there needs a width here
    // and a higher loop bound.
    for (int n = 0; n < 7; ++n) Xbrowse1->Grid1->setColumnWidth(n, widths[n]);

    Note1 = new framework::slabel(form1());
    Note1->setText(QStringLiteral("(刪除說明:分類名稱第一碼為@,系統自動刪除)"));
    Cmdmenu1 = new ClassificationToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kCopy);
    Cmdmenu1->pdelkey = QStringLiteral("asfixno = ''");
    // Adding and deleting classifications are the New and Delete rights, as on the full
    // toolbar.
    auto* add = new framework::GatedButton(*this, 2, QStringLiteral("新增\\<A"), form1());
    add->setObjectName(QStringLiteral("Addbtn"));
    Addbtn = add;
    auto* remove = new framework::GatedButton(*this, 5, QStringLiteral("刪除\\<D"), form1());
    remove->setObjectName(QStringLiteral("Delbtn"));
    Delbtn = remove;
    Importbtn = new QPushButton(QStringLiteral("數據匯入"), form1());
    Importbtn->setObjectName(QStringLiteral("Importbtn"));
    // Allowed in browse state only: the dialog writes to the table, and the reload in afterDialog
    // would throw away unsaved changes in the grid.
    add->onClick([this] {
        if (pCondflag() != int(framework::EditState::Browse)) return;
        addasno::run(dialogEnvironment());
        afterDialog();
    });
    remove->onClick([this] {
        if (pCondflag() != int(framework::EditState::Browse)) return;
        asnodel::run(dialogEnvironment());
        afterDialog();
    });
    // setOwnButtons does not disable this button, so this test is what keeps an import, and the
    // reload after it, out of a running edit.
    connect(Importbtn, &QPushButton::clicked, this, [this] {
        if (pCondflag() == int(framework::EditState::Edit)) return;
        asnoin::run(dialogEnvironment());
        afterDialog();
    });
    Fhelp1 = new framework::fhelp(*this, form1());

    auto* layout = new QVBoxLayout(form1());
    layout->addWidget(Xbrowse1, 1);
    layout->addWidget(Note1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    for (QWidget* w : {static_cast<QWidget*>(Addbtn), static_cast<QWidget*>(Delbtn), static_cast<QWidget*>(Importbtn)})
        bottom->addWidget(w);
    bottom->addStretch();
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
    form1()->resize(1000, 520);
}

// Opens the view on the first call and rereads it on later ones. Pending changes in the copy are
// dropped, so call it only when they are saved or given up. Without a range all rows of the view
// stay visible.
void asno::loadWorkingCopy(const CodeRange* range) {
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Cursor* copy = data.cursor(kCopy);
    if (!copy) {
        copy = data.openView(kCopy);
        if (copy) copy->setBuffering(db::Buffering::OptimisticTable);
        Xbrowse1->bind(columnsOf(*this));
    }
    if (!copy) return;
    // The copy sends nothing to the table: its buffer only hides what lies outside the range.
    copy->tableRevert(db::UpdateScope::AllRows);
    copy->requery();
    if (range) {
        db::Params params;
        // The ends arrive padded to 20 and are trimmed to compare with the codes. Both ends stay
        // in, but a longer code sorts after its beginning: with A to B, the row B stays and B1
        // goes.
        params.set("first", db::Value::character(text::rtrim(range->first)));
        params.set("last", db::Value::character(text::rtrim(range->last)));
        copy->deleteWhere("asfixno < :first OR asfixno > :last", params);
    }
    copy->goTop();
    // The alias selected before is put back, so that loading the copy does not change the
    // selection other code works with.
    if (!remembered.empty() && remembered != kCopy) data.select(remembered);
}

// Collects the rows in cursor order. saveRange relies on this: the index of a row is also its
// distance from the first row. Codes and kinds lose their trailing blanks here, the other texts
// are taken as they are. Without an open copy the result is empty.
std::vector<Classification> asno::gridRows() const {
    std::vector<Classification> rows;
    db::Cursor* copy = session().cursor(kCopy);
    if (!copy) return rows;
    const QSignalBlocker quiet(copy);  // the grid follows the pointer; it is put back after
    for (copy->goTop(); !copy->eof(); copy->skip()) {
        Classification c;
        c.asfixno = text::rtrim(copy->value("asfixno").text());
        c.asfixname = copy->value("asfixname").text();
        c.kindno = text::rtrim(copy->value("kindno").text());
        c.nusey = copy->value("nusey").integerValue();
        c.unit = copy->value("unit").text();
        c.confrem = copy->value("confrem").text();
        rows.push_back(std::move(c));
    }
    return rows;
}

void asno::status(const QString& text, bool force) {
    // A large range shows its progress without being slowed by it.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // An unforced message that comes within 100 ms of the last one shown is dropped, so a loop
    // over thousands of rows shows about ten a second at most.
    if (!force && now - lastStatus_ < 100) return;
    lastStatus_ = now;
    messages().msgbox(text);
}

// Covers add and delete only; the import button checks the edit state in its own click handler.
void asno::setOwnButtons(bool browse) {
    Addbtn->setEnabled(browse);
    Delbtn->setEnabled(browse);
}

// The dialogs write to the table and not to the copy, so the grid is out of date until it is read
// again. This also runs after a cancelled dialog.
void asno::afterDialog() {
    loadWorkingCopy();
    refresh();
}

void asno::editRange() {
    const QString chosen = asnoqry::ask(dialogEnvironment());
    // asnoqry answers with two halves of 20, or with an empty text when cancelled. left and mid of
    // an empty text are empty too, so a cancel and two blank ends both reach the message below.
    const QString first = chosen.left(kClassificationCodeWidth);
    const QString last = chosen.mid(kClassificationCodeWidth, kClassificationCodeWidth);
    if (first.trimmed().isEmpty() && last.trimmed().isEmpty()) {
        messages().msgbox(QStringLiteral("W請選擇欲查詢或修改之分類代號!"));
        return;
    }
    // Both ends are kept in the form until the save, which deletes exactly this range from the
    // table before it writes the grid's rows. The range loaded and the range replaced must
    // therefore be the same.
    xlocalbasfixno = QString::fromStdString(text::big5Pad(first.toStdString(), kClassificationCodeWidth));
    xlocaleasfixno = QString::fromStdString(text::big5Pad(last.toStdString(), kClassificationCodeWidth));
    // Padding makes at(0) valid even for a blank end. The first character serves as the group: A01
    // to A99 passes quietly, A01 to B05 brings the message. It only warns, and the edit goes on.
    if (xlocalbasfixno.at(0) != xlocaleasfixno.at(0))
        messages().msgbox(QStringLiteral("W請勿跨類別修改;否因資料多存檔會耗時很久"));
    const CodeRange range{xlocalbasfixno.toStdString(), xlocaleasfixno.toStdString()};
    // The load discards pending changes, so it has to come before the toolbar enters the edit
    // state.
    loadWorkingCopy(&range);
    static_cast<ClassificationToolbar*>(Cmdmenu1)->toolbarEdit();
    setOwnButtons(false);
}

// Prepares the rows in the grid's buffer and leaves the table alone until reference::saveRange
// writes them in one transaction. A repeated code returns before the toolbar changes its state, so
// the user can correct the grid and save again.
bool asno::saveRange() {
    db::Cursor* copy = session().cursor(kCopy);
    if (!copy) return false;
    status(QStringLiteral("C類別代號重複檢查--->資料回存中!"), true);
    // Rows named "@..." leave the grid first, also when the check then fails.
    const std::vector<Classification> before = gridRows();
    // Goes from the last row to the first, so a deletion does not move the rows still to be
    // visited. With "@" rows at positions 1 and 3, 3 goes first and 1 keeps its place; going
    // forward, row 3 would have moved to 2.
    for (std::size_t n = before.size(); n-- > 0;) {
        if (!text::ltrim(before[n].asfixname).starts_with('@')) continue;
        copy->goTop();
        copy->skip(long(n));
        copy->deleteRecord();
    }
    // The grid is read again, because the list taken before still holds the rows just deleted.
    RangeSavePlan plan = planRangeSave(gridRows());
    if (plan.duplicate) {
        messages().msgbox(QStringLiteral("S分類代號[") + QString::fromStdString(*plan.duplicate) +
                          QStringLiteral("]重覆,請修正!!"));
        refresh();
        return false;
    }
    {
        std::vector<std::string> codes;
        for (const Classification& c : plan.rows) codes.push_back(c.asfixno);
        // Sorts a separate list of codes for the messages; plan.rows keeps the grid order in which
        // the rows are written.
        std::sort(codes.begin(), codes.end());
        for (const std::string& code : codes)
            status(QStringLiteral("C分類代號") + QString::fromStdString(code) + QStringLiteral("檢查-OK--->資料回存中!"));
    }
    status(QStringLiteral("C分類代號重複檢查-OK--->資料回存中!"), true);
    // The plan has already left out the rows with a blank code; this removes them from the grid as
    // well, so that both hold the same rows.
    copy->deleteWhere("asfixno = ''");
    for (const Classification& c : plan.rows)
        status(QStringLiteral("C分類代號") + QString::fromStdString(c.asfixno) + QStringLiteral("存檔-OK--->資料回存中!"));
    const CodeRange range{xlocalbasfixno.toStdString(), xlocaleasfixno.toStdString()};
    // The namespace must be named, because inside the class saveRange alone would mean this
    // method.
    const bool saved = reference::saveRange(session(), range, plan.rows).ok();
    if (!saved) messages().msgbox(QStringLiteral("S存檔不成功,請重存!"));
    pnewflag = false;
    pupdmode = false;
    Cmdmenu1->enter(saved ? framework::EditEvent::Save : framework::EditEvent::SaveAbandoned);
    setOwnButtons(true);
    copy->goTop();
    refresh();
    return saved;
}

// The edits lived only in the working copy, so nothing has to be taken back in the table. Loading
// without a range drops them and brings back the rows that the edit range had hidden.
void asno::undo() {
    setOwnButtons(true);
    static_cast<ClassificationToolbar*>(Cmdmenu1)->toolbarUndo();
    loadWorkingCopy();
    refresh();
}

// Loads without a range first, so that the code can be found anywhere in the view and not just
// among rows left by an earlier edit.
void asno::search() {
    loadWorkingCopy();
    const QString code = asnosfmt::ask(dialogEnvironment(), false, QString());
    // An answer that begins with NOSHOW ends the search, with the pointer on the first row where
    // the load left it.
    if (code.startsWith(QStringLiteral("NOSHOW"))) return;
    db::Cursor* copy = Xbrowse1->cursor();
    if (!copy) return;
    const std::string wanted = text::rtrim(code.toStdString());
    copy->goTop();
    // A blank answer stays on the first row, and a code that is not found returns to it.
    if (!wanted.empty())
        if (!copy->locate([&wanted](const db::Cursor& c) { return text::rtrim(c.value("asfixno").text()) == wanted; }))
            copy->goTop();
    Xbrowse1->Grid1->setFocus();
    // Moves the grid's selection to the row found; the test skips a copy that has no current row,
    // such as an empty one.
    if (copy->currentModelRow() >= 0)
        Xbrowse1->Grid1->setCurrentIndex(Xbrowse1->Grid1->model()->index(copy->currentModelRow(), 0));
}

// The print window works in this form's session and is modal, so the method returns only after it
// is closed.
void asno::print() {
    pasno window(dialogEnvironment(), print_);
    window.start();
    window.exec();
}

}  // namespace orlex::reference
