// The transfer form's controls and its steps over the transfer rules.
#include "accounting/forms/astacc.h"

#include "accounting/forms/TransferLists.h"
#include "accounting/TransferDeleter.h"
#include "accounting/TransferLoader.h"
#include "accounting/TransferSaver.h"
#include "accounting/TransferSource.h"
#include "accounting/SlipNumbers.h"
#include "accounting/VoucherBuilder.h"
#include "core/common/DocumentNumbers.h"
#include "core/common/TableHelpers.h"
#include "framework/DialogWindow.h"
#include "platform/db/Cursor.h"
#include "platform/db/DateTextSql.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orlex::accounting {

namespace {

// Runs the form on which a depreciation transfer slip is entered, turned into voucher lines,
// saved, deleted, found and printed. The slip lives in three buffered views: header, asset rows
// and voucher lines. heldSlip copies them into plain structures for the rule classes, and putRows
// and putLines write results back. An entry goes through startSlip, loadRows, buildVouchers and
// saveSlip, which act just in the New state; deleting and browsing need the Browse state. After a
// save or delete, requeryAll drops the buffers before standOn picks the slip to show.
constexpr const char* kSlips = "astacc_v";
constexpr const char* kRows = "astaitem_v";
constexpr const char* kLines = "accitem_v";

db::Value chars(const std::string& text) { return db::Value::character(text); }
db::Value amount(const text::Decimal& d) { return db::Value::numeric(d); }
QString q(const std::string& text) { return QString::fromStdString(text); }

// Passes the toolbar's commands to the form. New and undo also run the standard step; save and
// delete replace it, because the form's own methods write the data and saveSlip moves the toolbar
// on through enter().
class AstaccToolbar : public framework::cmdmenu {
public:
    AstaccToolbar(astacc& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void doNew() override {
        // The standard step has to come first: startSlip returns at once unless the form is
        // already in the New state.
        cmdmenu::doNew();
        form_.startSlip();
    }
    void doSave() override { form_.saveSlip(); }
    void doDelete() override { form_.deleteSlip(); }
    void undoAction() override {
        cmdmenu::undoAction();
        form_.undoSlip();
    }
    void seekprg() override { form_.search(); }
    void printprg() override { form_.print(); }

private:
    astacc& form_;
};

// The source has the form alias.field and ties the box to a field of the header view, so values
// put into the cursor appear after a refresh.
framework::getkey* field(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                         const QString& source) {
    auto* box = new framework::getkey(form, parent, name);
    box->Label1->setText(caption);
    box->Text1->setSource(source);
    return box;
}

// Like field(), with a pick list added: pick names the window to open, table and key say where the
// code is looked up.
framework::fgetkey* codeField(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                              const QString& source, const QString& pick, const QString& table, const QString& key) {
    auto* box = new framework::fgetkey(form, parent, name);
    box->Label1->setText(caption);
    box->Text1->pshowform = pick;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->setSource(source);
    return box;
}

}  // namespace

astacc::astacc(const framework::FormEnvironment& environment) : stdforms(environment, QStringLiteral("astacc")) {}

// Defined here, where TableHelpers and DocumentNumbers are complete types, as unique_ptr needs to
// destroy them.
astacc::~astacc() = default;

void astacc::load() {
    stdforms::load();
    const QString decimals = state().getmark(201, 1);
    state().cAmodec = decimals;
    // The amount mask is derived from the decimals mark, so the mark has to be read first.
    state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
    state().cAstaccno.clear();
    // DocumentNumbers is constructed on *tables_, so the helpers must exist before it.
    tables_ = std::make_unique<core::TableHelpers>(state(), messages(), session());
    documents_ = std::make_unique<core::DocumentNumbers>(*tables_, messages(), session());
}

void astacc::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* slips = data.openView(kSlips)) {
        // The header is edited one record at a time, so row buffering is enough. The detail views
        // below are table buffered, because many of their rows stay pending together until the
        // slip is saved or dropped.
        slips->setBuffering(db::Buffering::OptimisticRow);
        slips->goTop();
    }
    for (const char* detail : {kRows, kLines})
        if (db::Cursor* c = data.openView(detail)) c->setBuffering(db::Buffering::OptimisticTable);
    // The header view is the form's selected work area; search and print select it again after
    // their dialogs.
    data.select(kSlips);
    form1()->setWindowTitle(QStringLiteral("資產提列折舊轉帳處理"));
    const QString slip = QString::fromLatin1(kSlips) + QLatin1Char('.');

    auto* layout = new QVBoxLayout(form1());
    auto* head = new QGridLayout;
    Fgetkey1 = codeField(*this, form1(), QStringLiteral("Fgetkey1"), QStringLiteral("轉帳單號"), slip + QStringLiteral("astaccno"),
                         QStringLiteral("seekastacc"), QStringLiteral("astacc"), QStringLiteral("astaccno"));
    Fgetkey1->Text1->setMainKey(true);
    // The number is typed by hand just in mode "1". Mode "0" fills it from today's date in
    // startSlip, and modes "2" and "3" fill it from the transfer date in transferDateLeft.
    Fgetkey1->setEnabled(settings().slipMode == "1");
    Getkey1 = field(*this, form1(), QStringLiteral("Getkey1"), QStringLiteral("轉帳日期"), slip + QStringLiteral("datadate"));
    // This box has two hooks: the event filter acts when it gains the focus, and afterAccept
    // previews the slip number once a date is accepted.
    Getkey1->Text1->installEventFilter(this);
    Getkey1->Text1->afterAccept = [this] { transferDateLeft(); };
    Getkey2 = field(*this, form1(), QStringLiteral("Getkey2"), QStringLiteral("攤提日期  從"), slip + QStringLiteral("astbdate"));
    Getkey3 = field(*this, form1(), QStringLiteral("Getkey3"), QStringLiteral("至"), slip + QStringLiteral("astedate"));
    Fgetkey2 = codeField(*this, form1(), QStringLiteral("Fgetkey2"), QStringLiteral("資產類別"), slip + QStringLiteral("kindno"),
                         QStringLiteral("seekastk"), QStringLiteral("astkind"), QStringLiteral("kindno"));
    // Accepting a code copies its name into the header, cut to 15 characters here and to 20 for
    // the department. The name boxes themselves are disabled, since putName fills them.
    Fgetkey2->Text1->afterAccept = [this] {
        putName("astkind", "kindno", "kindname", Fgetkey2->Text1->text(), "kindname", 15);
    };
    Getkey4 = field(*this, form1(), QStringLiteral("Getkey4"), QString(), slip + QStringLiteral("kindname"));
    Getkey4->setEnabled(false);
    Fgetkey3 = codeField(*this, form1(), QStringLiteral("Fgetkey3"), QStringLiteral("所屬部門"), slip + QStringLiteral("deptno"),
                         QStringLiteral("seekdept"), QStringLiteral("dept"), QStringLiteral("deptno"));
    Fgetkey3->Text1->afterAccept = [this] {
        putName("dept", "deptno", "deptname", Fgetkey3->Text1->text(), "deptname", 20);
    };
    Getkey5 = field(*this, form1(), QStringLiteral("Getkey5"), QString(), slip + QStringLiteral("deptname"));
    Getkey5->setEnabled(false);
    head->addWidget(Fgetkey1, 0, 0);
    head->addWidget(Getkey1, 0, 1);
    head->addWidget(Getkey2, 1, 0);
    head->addWidget(Getkey3, 1, 1);
    head->addWidget(Fgetkey2, 2, 0);
    head->addWidget(Getkey4, 2, 1);
    head->addWidget(Fgetkey3, 3, 0);
    head->addWidget(Getkey5, 3, 1);
    Load1 = new framework::scmdbtn(form1(), QStringLiteral("Load1"), QStringLiteral("讀入資料"));
    connect(Load1, &QPushButton::clicked, this, &astacc::loadRows);
    Help1 = new framework::scmdbtn(form1(), QStringLiteral("Help1"), QStringLiteral("說明"));
    // The dialog is found by the name under which registerTransferWindows entered it, so the two
    // strings must match.
    connect(Help1, &QPushButton::clicked, this, [this] { framework::openDialog(*this, QStringLiteral("astacchelp")); });
    head->addWidget(Load1, 0, 2);
    head->addWidget(Help1, 1, 2);
    layout->addLayout(head);

    Pageframe1 = new framework::stdpage(*this, form1(), QStringLiteral("Pageframe1"), {});
    QWidget* rowsPage = Pageframe1->addPage(QStringLiteral("資產明細"));
    QWidget* linesPage = Pageframe1->addPage(QStringLiteral("傳票明細"));
    auto* rowsLayout = new QHBoxLayout(rowsPage);
    Xbrowse1 = new framework::xbrowse(*this, rowsPage, QStringLiteral("Xbrowse1"));
    Xbrowse1->pbrowselect = QString::fromLatin1(kRows);
    // Rows reach this grid through putRows, not by hand; the grid's own row buttons are hidden
    // below for the same reason.
    Xbrowse1->pallowaddrows = false;
    // One character for each of the thirteen columns bound below. The ones stand at 10 to 12:
    // depcost, astaccmark and depdate. Adding or moving a column means changing this string too.
    Xbrowse1->pbrowmark = QStringLiteral("0000000001110");
    // Makes the value function of a computed column: it looks the asset up by the row's astno and
    // gives an empty text when there is none. The field name is joined into the SQL and kept as a
    // bare pointer, so pass string literals; the asset number goes in as a parameter.
    const auto assetField = [this](const char* fieldName) {
        return [this, fieldName](const framework::RowValue& row) {
            db::Params params;
            params.set("astno", chars(row(QStringLiteral("astno")).toString().toStdString()));
            const auto v = session().queryValue(std::string("SELECT ") + fieldName + " FROM asset WHERE astno = :astno", params);
            return v ? q(v->text()) : QString();
        };
    };
    Xbrowse1->bind({{QStringLiteral("line_no"), QStringLiteral("項次")},
                    {QStringLiteral("secno"), QStringLiteral("期別")},
                    {QStringLiteral("astno"), QStringLiteral("資產編號")},
                    {QString(), QStringLiteral("資產名稱"), false, assetField("astname")},
                    {QString(), QStringLiteral("單位"), false, assetField("unit")},
                    {QStringLiteral("costamo"), QStringLiteral("資產成本")},
                    {QStringLiteral("fixcost"), QStringLiteral("預留殘值")},
                    {QStringLiteral("accdep"), QStringLiteral("累計折舊")},
                    {QStringLiteral("undepcost"), QStringLiteral("至今未提")},
                    {QStringLiteral("depcost"), QStringLiteral("本次攤提")},
                    {QStringLiteral("astaccmark"), QStringLiteral("確定~"), true},
                    {QStringLiteral("depdate"), QStringLiteral("攤提日期")},
                    {QStringLiteral("accno"), QStringLiteral("傳票號碼")}});
    // Columns count from 1, so this covers the five amounts from costamo to depcost.
    for (int column = 6; column <= 10; ++column) Xbrowse1->setAmountMask(column);
    for (QWidget* button : {static_cast<QWidget*>(Xbrowse1->Scmdbtn1), static_cast<QWidget*>(Xbrowse1->Scmdbtn2),
                            static_cast<QWidget*>(Xbrowse1->Scmdbtn3)})
        button->hide();
    Untick1 = new framework::scmdbtn(rowsPage, QStringLiteral("Untick1"), QStringLiteral("↺"));
    Untick1->setToolTip(QStringLiteral("整批選擇"));
    connect(Untick1, &QPushButton::clicked, this, &astacc::untickAll);
    rowsLayout->addWidget(Xbrowse1, 1);
    rowsLayout->addWidget(Untick1, 0, Qt::AlignTop);

    auto* linesLayout = new QVBoxLayout(linesPage);
    auto* modelRow = new QHBoxLayout;
    Fgetkey4 = codeField(*this, linesPage, QStringLiteral("Fgetkey4"), QStringLiteral("分錄代號"), slip + QStringLiteral("modelno"),
                         QStringLiteral("seekmodel"), QStringLiteral("model"), QStringLiteral("modelno"));
    Build1 = new framework::scmdbtn(linesPage, QStringLiteral("Build1"), QStringLiteral("整理傳票資料"));
    connect(Build1, &QPushButton::clicked, this, &astacc::buildVouchers);
    Getkey6 = field(*this, linesPage, QStringLiteral("Getkey6"), QStringLiteral("傳票日期"), slip + QStringLiteral("accdate"));
    // The voucher date is never typed: the box stays disabled and hidden, while startSlip and
    // eventFilter set the field behind it.
    Getkey6->setEnabled(false);
    Getkey6->hide();
    modelRow->addWidget(Fgetkey4);
    modelRow->addWidget(Build1);
    modelRow->addStretch();
    linesLayout->addLayout(modelRow);
    Xbrowse2 = new framework::xbrowse(*this, linesPage, QStringLiteral("Xbrowse2"));
    Xbrowse2->pbrowselect = QString::fromLatin1(kLines);
    Xbrowse2->pallowaddrows = false;
    // Ten characters, enough for the optional company column. The zero at position 5 falls on the
    // account name, which is computed and has no field of its own.
    Xbrowse2->pbrowmark = QStringLiteral("1111011111");
    QList<framework::GridColumn> lineColumns{
        {QStringLiteral("accno"), QStringLiteral("傳票編號")},
        {QStringLiteral("accdate"), QStringLiteral("傳票日期")},
        {QStringLiteral("line_no"), QStringLiteral("項次")},
        {QStringLiteral("itemno"), QStringLiteral("科目代號")},
        {QString(), QStringLiteral("科目名稱"), false,
         [this](const framework::RowValue& row) {
             db::Params params;
             params.set("itemno", chars(row(QStringLiteral("itemno")).toString().toStdString()));
             const auto v = session().queryValue("SELECT itemname FROM items WHERE itemno = :itemno", params);
             return v ? q(v->text()) : QString();
         }},
        {QStringLiteral("memo"), QStringLiteral("摘要")},
        {QStringLiteral("pricea"), QStringLiteral("借方金額")},
        {QStringLiteral("priceb"), QStringLiteral("貸方金額")},
        {QStringLiteral("deptno"), QStringLiteral("部門代號")}};
    // The company column goes last, so the numbers 3 to 9 used below hold with or without it.
    if (state().getmark(344, 1) != QStringLiteral("1")) lineColumns.append({QStringLiteral("titleno"), QStringLiteral("公司代號")});
    Xbrowse2->bind(lineColumns);
    Xbrowse2->setColumnMask(3, QStringLiteral("99"));
    Xbrowse2->setAmountMask(7);
    Xbrowse2->setAmountMask(8);
    Xbrowse2->setCodeColumn(4, QStringLiteral("seekitem"), {QStringLiteral("items"), QStringLiteral("itemno"), QStringLiteral("itemn")});
    Xbrowse2->setCodeColumn(9, QStringLiteral("seekdept"), {QStringLiteral("dept"), QStringLiteral("deptno"), QStringLiteral("deptn")});
    // Nine columns are fixed, so a size of ten means the company column was appended above.
    if (lineColumns.size() == 10)
        Xbrowse2->setCodeColumn(10, QStringLiteral("seekcompany"),
                                {QStringLiteral("company"), QStringLiteral("titleno"), QStringLiteral("titlen")});
    for (QWidget* button : {static_cast<QWidget*>(Xbrowse2->Scmdbtn1), static_cast<QWidget*>(Xbrowse2->Scmdbtn2),
                            static_cast<QWidget*>(Xbrowse2->Scmdbtn3)})
        button->hide();
    linesLayout->addWidget(Xbrowse2, 1);
    layout->addWidget(Pageframe1, 1);

    Cmdmenu1 = new AstaccToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kSlips);
    Cmdmenu1->pitemtable = QString::fromLatin1(kRows);
    Cmdmenu1->pitemtable2 = QString::fromLatin1(kLines);
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("astaccno");
    Cmdmenu1->editbtn->hide();
    // The record pointer gets the same three views and key field as the toolbar; keep both sets in
    // step when an alias changes.
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kSlips);
    Fpointer1->pmainkey = QStringLiteral("astaccno");
    Fpointer1->potom = true;
    Fpointer1->pviewdbf = true;
    Fpointer1->pitemtable = QString::fromLatin1(kRows);
    Fpointer1->pitemtable2 = QString::fromLatin1(kLines);
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, form1());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
    // Needs Load1 and Build1 to exist. Both stay off until startSlip opens an entry.
    setButtons(false);
}

bool astacc::entering() const { return pCondflag() == int(framework::EditState::New); }

void astacc::setButtons(bool on) {
    Load1->setEnabled(on);
    Build1->setEnabled(on);
}

// Hands a yes/no question from the rule classes to the user; an answer other than yes counts as
// no. The length is passed along because a string_view need not end in a null character.
bool astacc::ask(std::string_view question) {
    return messages().msgbox(QString::fromUtf8(question.data(), qsizetype(question.size()))) == core::Messages::kYes;
}

// Shows the messages one by one in the order given; an empty list shows nothing.
void astacc::show(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) messages().msgbox(q(text));
}

// Prepares the blank header for entry: both dates start as today, the details are emptied, and the
// load and build buttons come on.
void astacc::startSlip() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !entering()) return;
    const text::Date today = state()._xtoday;
    slips->replace("datadate", db::Value::date(today));
    slips->replace("accdate", db::Value::date(today));
    const TransferSettings marks = settings();
    // Mode "0" numbers the slip from today's date at once. If the preview fails, the number field
    // is left untouched.
    if (marks.slipMode == "0") {
        const SlipNumber number = SlipNumbers(session(), *documents_, marks).preview(today);
        if (number.ok()) slips->replace("astaccno", chars(number.number));
    }
    // Empties both detail views, so no rows of the slip shown before can end up in the new one.
    putRows({});
    putLines({});
    refresh();
    setButtons(true);
    // The focus goes to the first box the user has to fill: the number in mode "1", otherwise the
    // transfer date, since the number box is disabled then.
    if (marks.slipMode == "1") Fgetkey1->Text1->setFocus();
    else Getkey1->Text1->setFocus();
}

// In modes "2" and "3" the slip number depends on the transfer date, so it is worked out again
// each time a date is accepted. The other modes leave the number alone.
void astacc::transferDateLeft() {
    db::Cursor* slips = session().cursor(kSlips);
    const TransferSettings marks = settings();
    if (!slips || !entering() || (marks.slipMode != "2" && marks.slipMode != "3")) return;
    const text::Date date = slips->value("datadate").dateValue();
    if (date.isEmpty()) {
        if (messages().msgbox(QStringLiteral("X轉帳日期未輸入")) == core::Messages::kOk) Getkey1->Text1->setFocus();
        // Without a date there is no number to form, so one previewed for an earlier date is
        // removed.
        slips->replace("astaccno", chars(""));
        refresh();
        return;
    }
    const SlipNumber number = SlipNumbers(session(), *documents_, marks).preview(date);
    // A failed preview also blanks the number, so a number belonging to another date does not stay
    // in the header.
    slips->replace("astaccno", chars(number.ok() ? number.number : ""));
    refresh();
}

// When the transfer date box gains the focus during entry, its date is copied to the voucher date.
// The event is then passed on, so the box still handles its focus as usual.
bool astacc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Getkey1->Text1 && event->type() == QEvent::FocusIn && entering())
        if (db::Cursor* slips = session().cursor(kSlips)) {
            slips->replace("accdate", slips->value("datadate"));
            Getkey6->Text1->refresh();
        }
    return stdforms::eventFilter(watched, event);
}

// Looks up the name for a code and stores it in the header field target. A blank or unknown code
// stores an empty name, so code and name do not disagree. Table and field names are joined into
// the SQL and must be fixed strings from the code; the code typed by the user is bound as a
// parameter.
void astacc::putName(const char* table, const char* key, const char* nameField, const QString& code, const char* target,
                     int width) {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !entering()) return;
    std::string name;
    if (!code.trimmed().isEmpty()) {
        db::Params params;
        params.set("code", chars(code.toStdString()));
        const auto v = session().queryValue(std::string("SELECT ") + nameField + " FROM " + table + " WHERE " + key +
                                                " = :code",
                                            params);
        // The cut is made on the QString and not on the UTF-8 bytes, so a Chinese character is not
        // split: a name of 20 characters with width 15 keeps its first 15.
        if (v) name = q(v->text()).left(width).toStdString();
    }
    slips->replace(target, chars(name));
    refresh();
}

// Takes a full copy of the slip from the three views. The rule classes work on this copy, so the
// views may be emptied or reverted while it is in use. A view that is not open leaves its part of
// the slip empty.
TransferSlip astacc::heldSlip() const {
    TransferSlip slip;
    db::DataSession& data = session();
    if (db::Cursor* h = data.cursor(kSlips); h && !h->eof()) {
        // The values are assigned by position, so their order must follow the member order of the
        // header structure; several neighbours share a type, and the compiler would not notice a
        // swap.
        slip.header = {h->value("astaccno").text(), h->value("datadate").dateValue(), h->value("astbdate").dateValue(),
                       h->value("astedate").dateValue(), h->value("kindno").text(), h->value("kindname").text(),
                       h->value("deptno").text(), h->value("deptname").text(), h->value("modelno").text(),
                       h->value("accdate").dateValue()};
    }
    if (db::Cursor* r = data.cursor(kRows)) {
        // The walk moves the record pointer, so the current record is noted and restored
        // afterwards; otherwise the grid would lose the row the user stands on.
        const long keep = r->recno();
        for (r->goTop(); !r->eof(); r->skip()) {
            SlipRow row;
            row.line_no = r->value("line_no").number();
            row.astaccno = r->value("astaccno").text();
            row.tsecno = r->value("tsecno").text();
            row.secno = r->value("secno").text();
            row.astno = r->value("astno").text();
            row.getcost = r->value("getcost").number();
            row.costamo = r->value("costamo").number();
            row.fixcost = r->value("fixcost").number();
            row.accdep = r->value("accdep").number();
            row.undepcost = r->value("undepcost").number();
            row.depcost = r->value("depcost").number();
            row.astaccmark = r->value("astaccmark").integerValue();
            row.accno = r->value("accno").text();
            row.depdate = r->value("depdate").dateValue();
            slip.rows.push_back(std::move(row));
        }
        // A record number of zero or less is no position to go back to.
        if (keep > 0) r->goRecord(keep);
    }
    if (db::Cursor* l = data.cursor(kLines)) {
        const long keep = l->recno();
        for (l->goTop(); !l->eof(); l->skip()) {
            VoucherLine line;
            line.astaccno = l->value("astaccno").text();
            line.astno = l->value("astno").text();
            line.secno = l->value("secno").text();
            line.accno = l->value("accno").text();
            line.accdate = l->value("accdate").dateValue();
            line.line_no = l->value("line_no").number();
            line.itemno = l->value("itemno").text();
            line.itemname = l->value("itemname").text();
            line.memo = l->value("memo").text();
            line.pricea = l->value("pricea").number();
            line.priceb = l->value("priceb").number();
            line.deptno = l->value("deptno").text();
            line.titleno = l->value("titleno").text();
            line.indate = l->value("indate").dateValue();
            line.tradeno = l->value("tradeno").text();
            line.supno = l->value("supno").text();
            slip.lines.push_back(std::move(line));
        }
        // Restores the position in the voucher lines as was done for the asset rows.
        if (keep > 0) l->goRecord(keep);
    }
    return slip;
}

// Replaces the whole content of the asset rows; an empty vector just clears them. Nothing is
// compared or merged, so values to be kept must be in rows already. A field added to SlipRow has
// to be added both here and in heldSlip, or it is lost on the way through buildVouchers.
void astacc::putRows(const std::vector<SlipRow>& rows) {
    db::Cursor* c = session().cursor(kRows);
    if (!c) return;
    // Starts again from the top after each deletion instead of skipping, and ends when the top is
    // already the end: three rows take three deletions.
    for (c->goTop(); !c->eof(); c->goTop()) c->deleteRecord();
    for (const SlipRow& row : rows) {
        c->appendBlank();
        c->replace("line_no", amount(row.line_no));
        c->replace("astaccno", chars(row.astaccno));
        c->replace("tsecno", chars(row.tsecno));
        c->replace("secno", chars(row.secno));
        c->replace("astno", chars(row.astno));
        c->replace("getcost", amount(row.getcost));
        c->replace("costamo", amount(row.costamo));
        c->replace("fixcost", amount(row.fixcost));
        c->replace("accdep", amount(row.accdep));
        c->replace("undepcost", amount(row.undepcost));
        c->replace("depcost", amount(row.depcost));
        c->replace("astaccmark", amount(row.astaccmark));
        c->replace("accno", chars(row.accno));
        c->replace("depdate", db::Value::date(row.depdate));
    }
    c->goTop();
}

// Replaces the voucher lines in the same way as putRows does the asset rows, and likewise has to
// list the same fields as heldSlip.
void astacc::putLines(const std::vector<VoucherLine>& lines) {
    db::Cursor* c = session().cursor(kLines);
    if (!c) return;
    for (c->goTop(); !c->eof(); c->goTop()) c->deleteRecord();
    for (const VoucherLine& line : lines) {
        c->appendBlank();
        c->replace("astaccno", chars(line.astaccno));
        c->replace("astno", chars(line.astno));
        c->replace("secno", chars(line.secno));
        c->replace("accno", chars(line.accno));
        c->replace("accdate", db::Value::date(line.accdate));
        c->replace("line_no", amount(line.line_no));
        c->replace("itemno", chars(line.itemno));
        c->replace("itemname", chars(line.itemname));
        c->replace("memo", chars(line.memo));
        c->replace("pricea", amount(line.pricea));
        c->replace("priceb", amount(line.priceb));
        c->replace("deptno", chars(line.deptno));
        c->replace("titleno", chars(line.titleno));
        c->replace("indate", db::Value::date(line.indate));
        c->replace("tradeno", chars(line.tradeno));
        c->replace("supno", chars(line.supno));
    }
    c->goTop();
}

// Fills the asset rows from the depreciation schedule for the date range, kind and department in
// the header. Both dates and the kind are required; the department may stay empty. Each check
// returns before putRows, so a failed or empty load leaves the earlier rows in place.
void astacc::loadRows() {
    if (!entering()) return;
    const SlipHeader header = heldSlip().header;
    if (header.astbdate.isEmpty() || header.astedate.isEmpty()) {
        messages().msgbox(QStringLiteral("S [ 攤提日期 ] 需要輸入"));
        return;
    }
    if (QString::fromStdString(header.kindno).trimmed().isEmpty()) {
        messages().msgbox(QStringLiteral("W資產類別須要輸入"));
        return;
    }
    LoadCriteria criteria{header.astbdate, header.astedate, header.kindno, header.deptno,
                          state().getmark(271, 5).toStdString(), state().getmark(276, 5).toStdString()};
    db::DbResult result;
    const std::vector<SlipRow> rows = loadScheduleRows(session(), criteria, &result);
    // A failed query and a query without matches both give no rows; the separate result tells them
    // apart, so it is tested first.
    if (!result.ok()) {
        messages().msgbox(QStringLiteral("S") + q(result.message));
        return;
    }
    if (rows.empty()) {
        messages().msgbox(QStringLiteral("W無符合條件之資料"));
        return;
    }
    // Replaces rows loaded earlier. The voucher lines are not touched here; they change when
    // buildVouchers runs.
    putRows(rows);
    refresh();
}

// Sets the mark of each asset row to 0 in the buffered view; nothing is stored until the slip is
// saved.
void astacc::untickAll() {
    if (!entering()) return;
    db::Cursor* c = session().cursor(kRows);
    if (!c) return;
    for (c->goTop(); !c->eof(); c->skip()) c->replace("astaccmark", db::Value::numeric(0));
    c->goTop();
    refresh();
}

// Builds the voucher lines from the held slip, the entry model named in the header and the assets
// of its rows. The builder may ask the user questions through ask().
void astacc::buildVouchers() {
    if (!entering()) return;
    const TransferSlip slip = heldSlip();
    VoucherBuildInput input;
    input.header = slip.header;
    input.rows = slip.rows;
    input.lines = slip.lines;
    input.model = readModelLines(session(), slip.header.modelno);
    // The asset numbers are collected first, so the assets are read in one call instead of one for
    // each row.
    std::vector<std::string> astnos;
    for (const SlipRow& row : slip.rows) astnos.push_back(row.astno);
    const auto assets = readAssets(session(), astnos);
    // The lambda owns its copy of the assets, so it does not depend on the local variable. A
    // number that was not found gives nullopt, leaving the builder to deal with a missing asset.
    input.asset = [assets](const std::string& astno) -> std::optional<AssetFields> {
        const auto it = assets.find(astno);
        return it == assets.end() ? std::nullopt : std::optional<AssetFields>(it->second);
    };
    input.today = state()._xtoday;
    const VoucherBuildResult built =
        VoucherBuilder(settings()).build(input, [this](std::string_view question) { return ask(question); });
    show(built.messages);
    // Rows and lines are both written back, whatever messages were shown. The builder hands back
    // rows as well, so putting back the lines alone would lose its changes to the rows.
    putRows(built.rows);
    putLines(built.lines);
    refresh();
}

// Drops pending edits in all three views, then reads the header list afresh. The details are left
// for standOn, which requeries them once the header stands on a slip, so the two are called in
// this order.
void astacc::requeryAll() {
    db::DataSession& data = session();
    for (const char* alias : {kSlips, kRows, kLines})
        if (db::Cursor* c = data.cursor(alias)) c->tableRevert();
    if (db::Cursor* slips = data.cursor(kSlips)) slips->requery();
}

// Moves the header to the given slip and loads its details. An empty or unknown number ends on the
// first slip. The comparison is exact, so trailing blanks must be trimmed beforehand, as search
// does.
void astacc::standOn(const std::string& astaccno) {
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    if (!slips) return;
    slips->goTop();
    if (!astaccno.empty())
        slips->locate([&astaccno](const db::Cursor& c) { return c.value("astaccno").text() == astaccno; });
    // locate ends at the end of the view when nothing matches; going back to the top keeps a slip
    // on show if there is one.
    if (slips->eof()) slips->goTop();
    // Must follow the positioning above, so that rows and lines are read for the slip now standing
    // in the header.
    for (const char* detail : {kRows, kLines})
        if (db::Cursor* c = data.cursor(detail)) c->requery();
    refresh();
}

// Hands a copy of the slip to TransferSaver and follows its status. Refused keeps the entry open,
// Failed gives it up, and any other status shows the saved slip.
void astacc::saveSlip() {
    if (!entering()) return;
    const TransferSlip slip = heldSlip();
    TransferSaver saver(session(), *documents_, settings());
    const SaveResult saved = saver.save(slip, [this](std::string_view question) { return ask(question); });
    show(saved.messages);
    // Returns before the buffers are touched, so the user can correct the entry and save again.
    if (saved.status == TransferStatus::Refused) return;
    requeryAll();
    setButtons(false);
    if (saved.status == TransferStatus::Failed) {
        // The entry has been dropped with the buffers, so the form goes to the first slip and the
        // toolbar is told that the save was abandoned.
        standOn(std::string());
        Cmdmenu1->enter(framework::EditEvent::SaveAbandoned);
        return;
    }
    // The saver names the slip to stand on, so its number is used here and not the one in the
    // form's copy.
    standOn(saved.standOn);
    Cmdmenu1->enter(framework::EditEvent::Save);
    // Yes starts the next slip through the toolbar, which comes round to startSlip by way of
    // doNew. The toolbar must have left the New state first, hence the enter() above.
    if (messages().msgbox(QStringLiteral("Y存檔完成,是否繼續")) == core::Messages::kYes) Cmdmenu1->newAction();
}

// Works in the Browse state alone, so a slip still being entered cannot be deleted. Refused leaves
// the views as they are; any other status, a failure included, reads them again and stands on the
// slip the deleter names.
void astacc::deleteSlip() {
    if (pCondflag() != int(framework::EditState::Browse)) return;
    const std::string number = heldSlip().header.astaccno;
    const DeleteResult removed =
        TransferDeleter(session()).remove(number, [this](std::string_view question) { return ask(question); });
    show(removed.messages);
    if (removed.status == TransferStatus::Refused) return;
    requeryAll();
    standOn(removed.standOn);
}

// The toolbar has already run the standard undo, so just the form's own buttons are left to switch
// off.
void astacc::undoSlip() { setButtons(false); }

void astacc::search() {
    const QString answer = framework::openDialog(*this, QStringLiteral("astaccsfmt"));
    state().cAstaccno = answer;
    // Compares six characters because the cancel key may carry blanks behind it: "NOSHOW" and
    // "NOSHOW    " both count as cancelled, and the form then stays on its slip.
    if (answer.left(6) != QStringLiteral("NOSHOW")) {
        requeryAll();
        // The result list gives the number in ten characters, so "A001" arrives with six blanks
        // behind it and would not match in standOn without the trim.
        standOn(text::rtrim(answer.toStdString()));
    }
    session().select(kSlips);
    refresh();
}

void astacc::browse() {
    if (pCondflag() != int(framework::EditState::Browse)) return;
    // Ten blanks stand for no choice. The browse window leaves cAstaccno alone on cancel, so this
    // value then remains instead of an older number.
    state().cAstaccno = QString(10, QLatin1Char(' '));
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookastaccbrs");
    // datetext is the transfer date written out in the form's date format. The browse window's
    // date sort refers to it by this name, so the alias must stay the same in both places.
    how.sql = "SELECT *, " + db::dateTextSql("datadate", dateFormat()) + " AS datetext FROM astacc ORDER BY astaccno COLLATE BIG5";
    how.types = {db::FieldDef::C("datetext", 10)};
    how.onlyWhenChosen = true;
    how.requeryMain = true;
    const QString chosen = Fpointer1->browse(how);
    // An empty result means nothing was chosen and must not overwrite the blanks set above.
    if (!chosen.isEmpty()) state().cAstaccno = chosen;
}

// Prints the slip the header stands on; with no slip there is nothing to do. The number goes into
// cAstaccno and is also handed to the print dialog when it is opened.
void astacc::print() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || slips->eof()) return;
    state().cAstaccno = q(slips->value("astaccno").text());
    framework::openDialog(*this, QStringLiteral("pastacc"), state().cAstaccno);
    // The dialog may have selected another work area, as it can run in this form's session, so the
    // header view is made current again before the refresh.
    session().select(kSlips);
    refresh();
}

}  // namespace orlex::accounting
