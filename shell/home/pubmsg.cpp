// The grid's columns, its detail buttons, the numbering save and the copy that starts
// unnumbered.
#include "shell/home/pubmsg.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "framework/editing/cmdmenu2.h"
#include "framework/editing/xbrowse.h"
#include "framework/fhelp.h"
#include "platform/db/Cursor.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::shell::home {
namespace {

// Edits the bulletin rows in a buffered view, shared by the toolbar that saves them and the grid
// that shows them. createMembers opens the view first, then ties toolbar and grid to it by name
// and hooks the model's signals, so that placeDetailButtons keeps a button on each row. A button
// leads to openDetail, which moves the cursor to its row before asking for the text window. Number
// 0 marks a row as new: copyRow sets it and the save replaces it.
constexpr int kDetailColumn = 2;

// Save: the toolbar's own, with the numbering and the ticker order inside its
// transaction before the undated rows are dropped and every row is written.
class BulletinToolbar final : public framework::cmdmenu2 {
public:
    BulletinToolbar(framework::stdforms& form, QWidget* parent) : cmdmenu2(form, parent) {}

protected:
    void beforeWrite(db::Cursor& rows) override { number(formSet().session(), rows); }

private:
    // New rows (number 0) get the next numbers in grid order, counted on from the
    // highest number in the table and in the view; rows outside the ticker get order 0.
    static void number(db::DataSession& session, db::Cursor& rows) {
        // Stays 0 when the query gives no value, so numbering in an empty table starts at 1.
        std::int32_t highest = 0;
        if (const auto stored = session.queryValue("SELECT max(pkno) FROM \"as\".cr_pubmsg"))
            highest = stored->integerValue();
        // The view is searched too, as its buffered rows may hold a number above the stored
        // maximum. With 12 stored and 0, 14, 0 in the view, highest becomes 14 and the new rows
        // get 15 and 16.
        for (rows.goTop(); !rows.eof(); rows.skip()) highest = std::max(highest, rows.value("pkno").integerValue());
        for (rows.goTop(); !rows.eof(); rows.skip()) {
            if (rows.value("pkno").integerValue() == 0) rows.replace("pkno", db::Value::integer(++highest));
            // An order that is already 0 is left alone, so the row gets no needless replace.
            if (rows.value("runmark").integerValue() == 0 && rows.value("runorder").integerValue() != 0)
                rows.replace("runorder", db::Value::integer(0));
        }
        // The loops end past the last row; this puts the cursor back on a row for the steps that
        // follow.
        rows.goTop();
    }
};

// A copied row starts without a number, so that the save numbers it.
class BulletinGrid final : public framework::xbrowse {
public:
    BulletinGrid(framework::stdforms& form, QWidget* parent) : xbrowse(form, parent) {}

    // Lets the base make the copy, then clears the number in the bottom row, where the new row is
    // expected.
    void copyRow() override {
        db::Cursor* c = cursor();
        const long before = c ? c->count() : 0;
        xbrowse::copyRow();
        // An unchanged count means the base added no row; going on would wipe the number of an
        // existing bulletin.
        if (!c || c->count() == before) return;
        const long at = c->position();
        c->goBottom();
        c->replace("pkno", db::Value::integer(0));
        // Returns to the row that was current after the copy: with at equal to 3, the cursor ends
        // three rows below the first.
        c->goTop();
        c->skip(at);
    }
};

}  // namespace

pubmsg::pubmsg(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("pubmsg"), SessionKind::Private) {}

void pubmsg::createMembers() {
    // Table buffering holds changes to several rows until the save, which is what lets beforeWrite
    // number them together. openView may give null, hence the test.
    if (db::Cursor* view = session().openView(kView.toStdString())) view->setBuffering(db::Buffering::OptimisticTable);
    form1()->setWindowTitle(QStringLiteral("布告欄建立系統"));
    form1()->setMinimumSize(780, 440);
    auto* layout = new QVBoxLayout(form1());
    toolbar_ = new BulletinToolbar(*this, form1());
    toolbar_->ptablename = kView;
    toolbar_->pdelkey = QStringLiteral("pubdate = ''");
    for (QPushButton* hidden : {static_cast<QPushButton*>(toolbar_->prnbtn), static_cast<QPushButton*>(toolbar_->seabtn),
                                static_cast<QPushButton*>(toolbar_->showbtn)}) {
        hidden->setEnabled(false);
        hidden->hide();
    }
    grid_ = new BulletinGrid(*this, form1());
    grid_->pbrowselect = kView;
    // The line buttons carry their tooltips as captions.
    for (QPushButton* line : {static_cast<QPushButton*>(grid_->Scmdbtn1), static_cast<QPushButton*>(grid_->Scmdbtn2),
                              static_cast<QPushButton*>(grid_->Scmdbtn3)})
        line->setText(line->toolTip());
    grid_->pbrowmark = QStringLiteral("1111011");
    // The order matters beyond this list: kDetailColumn points at the third entry, which has no
    // field and carries the buttons, and the stretched section, the widths and openDetail also use
    // column indexes. Adding or moving a column means changing those too.
    grid_->bind({{QStringLiteral("pubdate"), QStringLiteral("發佈日期")},
                 {QStringLiteral("pubrem"), QStringLiteral("公佈內容/訊息內容")},
                 {QString(), QStringLiteral("詳細")},
                 {QStringLiteral("pubmark"), QStringLiteral("發佈"), true},
                 {QStringLiteral("pkno"), QStringLiteral("序")},
                 {QStringLiteral("runmark"), QStringLiteral("訊息"), true},
                 {QStringLiteral("runorder"), QStringLiteral("訊息序")}});
    grid_->model()->setDateFormat(dateFormat());
    QHeaderView* header = grid_->Grid1->horizontalHeader();
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // The 0 belongs to the stretched text column, which the loop below skips.
    const int widths[] = {96, 0, 56, 48, 48, 48, 64};
    for (int n = 0; n < 7; ++n)
        if (widths[n]) grid_->Grid1->setColumnWidth(n, widths[n]);
    help_ = new framework::fhelp(*this, form1());
    help_->ptopic = QStringLiteral("CH07");
    auto* top = new QHBoxLayout;
    top->addWidget(toolbar_);
    top->addStretch();
    top->addWidget(help_);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);

    // Index widgets are not part of the model's data: a reset drops them and new rows come without
    // one, so each such change runs the placing again. stateChanged is hooked as well, because the
    // edit state decides whether the buttons are enabled.
    QAbstractItemModel* model = grid_->Grid1->model();
    connect(model, &QAbstractItemModel::modelReset, this, [this] { placeDetailButtons(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { placeDetailButtons(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { placeDetailButtons(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { placeDetailButtons(); });
    connect(this, &stdforms::stateChanged, this, [this] { placeDetailButtons(); });
    // Rows loaded before the connections were made sent no signal here, so they get their buttons
    // now.
    placeDetailButtons();
}

void pubmsg::placeDetailButtons() {
    if (!grid_) return;
    QTableView* view = grid_->Grid1;
    const bool entry = framework::EditStateMachine::isEntry(pCondflag());
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex at = view->model()->index(row, kDetailColumn);
        // A button already in the cell is kept, so repeated calls neither pile up widgets nor
        // connect a click twice.
        auto* button = qobject_cast<QPushButton*>(view->indexWidget(at));
        if (!button) {
            button = new QPushButton(QStringLiteral("詳細"));
            button->setObjectName(QStringLiteral("Detail%1").arg(row + 1));
            connect(button, &QPushButton::clicked, this, [this, row] { openDetail(row); });
            // The view takes ownership of the button, which was created without a parent.
            view->setIndexWidget(at, button);
        }
        // Set for old and new buttons alike, so that a change of edit state reaches the ones
        // already placed.
        button->setEnabled(entry);
    }
}

// A row out of range gives an invalid index, for which indexWidget returns null. grid_ must exist,
// so createMembers has to have run.
QWidget* pubmsg::detailButton(int row) const {
    QTableView* view = grid_->Grid1;
    return view->indexWidget(view->model()->index(row, kDetailColumn));
}

// Does nothing without a cursor, for a row outside it, or when the host supplies no pick service.
void pubmsg::openDetail(int row) {
    db::Cursor* c = grid_->cursor();
    const ui::DialogServices* dialogs = environment().ui.dialogs;
    if (!c || row < 0 || row >= c->rowCount() || !dialogs || !dialogs->picks) return;
    // The text window names only the field pubmsg_v.pubmemo and no row, so the cursor has to stand
    // on the clicked row first. The grid's current cell is then moved to match.
    c->goModelRow(row);
    grid_->Grid1->setCurrentIndex(grid_->Grid1->model()->index(row, 1));
    dialogs->picks->pick({QStringLiteral("pubmsgm"), QString::number(pCondflag()), 5, 20, this, {}});
    refresh();
}

}  // namespace orlex::shell::home
