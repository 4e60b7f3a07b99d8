// The stock-take form's header, line grid and barcode entry, its own New, Save, Search,
// Browse and Print, and the custodian check.
#include "tracking/forms/chkas.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/LookupColumn.h"
#include "framework/editing/CalendarPick.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataSession.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/DialogServices.h"
#include "register/forms/asetsfmt.h"
#include "tracking/StockTakeLines.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"
#include "tracking/forms/TrackingToolbar.h"
#include "tracking/forms/chkinbin.h"
#include "tracking/forms/pchkas.h"

namespace orlex::tracking {

namespace {

// Runs a stock-take slip over the header cursor chkas_v and the line cursor chkaitem_v. Lines
// arrive through the grid, through barcode entry or through the import window, and StockTakeLines,
// built on demand by lines(), does the work on them. In the grid, cellReached remembers the asset
// of the current line and cellWritten compares with it to decide whether the book quantity is
// fetched again. Barcode entry is a mode held in scanning_: codeEntered takes a code, while
// modifyLast and countedEntered together correct the count of the last one. A save accepts pending
// entries, completes the lines in prepareLines, runs the framework's save and leaves the barcode
// mode.
constexpr const char* kSlips = "chkas_v";
constexpr const char* kLines = "chkaitem_v";
// Positions count from 1 in the order of bind in createGrid, with the difference at kCountedColumn
// + 1. Model indexes count from 0, so the code converts by one where the two meet.
constexpr int kAssetColumn = 2, kNameColumn = 3, kBookColumn = 7, kCountedColumn = 8;

using framework::EditState;

// Insert and copy give the new line the next key of the header; insert also works on a
// slip without lines.
class StockTakeGrid : public KeyedLineGrid {
public:
    // Takes a function instead of a StockTakeLines, because that object is built from open cursors
    // and has to be made at the time of use.
    StockTakeGrid(chkas& form, QWidget* parent, std::function<std::unique_ptr<StockTakeLines>()> lines)
        : KeyedLineGrid(form, parent, kSlips, true), lines_(std::move(lines)) {}
    void insertRow() override {
        db::Cursor* c = cursor();
        if (!c || !inEntryState(formSet())) return;
        // Being past the end doesn't prove that there are no lines. If the cursor is still at the
        // end after goBottom, the slip is empty; otherwise the base class inserts as usual.
        if (c->eof()) c->goBottom();
        if (!c->eof()) {
            KeyedLineGrid::insertRow();
            return;
        }
        auto lines = lines_();
        if (!lines) return;
        const std::int32_t key = lines->newKey();
        c->appendBlank();
        c->replace("pkno", db::Value::integer(key));
        lines->renumber();
        // Renumbering may leave the cursor elsewhere, so it is put back on the added line before
        // the grid is refreshed.
        c->goBottom();
        formSet().refresh();
        Grid1->setFocus(Qt::OtherFocusReason);
    }

private:
    std::function<std::unique_ptr<StockTakeLines>()> lines_;
};

QLabel* caption(const char16_t* text, QWidget* parent) { return new QLabel(QString::fromUtf16(text), parent); }

}  // namespace

chkas::chkas(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print)
    : LinedSlipForm(environment, {.name = QStringLiteral("chkas"), .slips = kSlips, .lines = kLines,
                                  .numberField = "tradeno", .modeMark = 322, .letterMark = 323,
                                  .counter = QStringLiteral("chkasno"), .searchWindow = QStringLiteral("chkassfmt"),
                                  .browseList = QStringLiteral("lookchkasbrs")}),
      print_(print) {}

chkas::~chkas() = default;

// Gives a new object over the two cursors at each call, owned by the caller, or null when either
// cursor is not open. Callers have to test it before use.
std::unique_ptr<StockTakeLines> chkas::lines() {
    db::Cursor* slips = session().cursor(kSlips);
    db::Cursor* items = session().cursor(kLines);
    if (!slips || !items) return nullptr;
    return std::make_unique<StockTakeLines>(*slips, *items);
}

void chkas::createHeader(QWidget* parent, QGridLayout& grid) {
    // The three people on the slip are looked up in the same keeper table and differ in the
    // chkas_v column they fill. Accepting any of them refreshes the names.
    const auto keeperField = [&](const QString& name, const QString& text, const char* field) {
        auto* box = codeField(*this, parent, name, text, QStringLiteral("chkas_v.") + QLatin1String(field),
                              QStringLiteral("seekkeeper"), QStringLiteral("keeper"), QStringLiteral("keeperno"));
        box->Text1->afterAccept = [this] { showNames(); };
        return box;
    };
    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), QStringLiteral("盤點單號"), QStringLiteral("chkas_v.tradeno"),
                         QStringLiteral("seekchkas"), QStringLiteral("chkas"), QStringLiteral("tradeno"));
    Fgetkey1->Text1->setMainKey(true);
    Datadate = new framework::getkey(*this, parent, QStringLiteral("Datadate"));
    Datadate->Label1->setText(QStringLiteral("盤點日期"));
    Datadate->Text1->setSource(QStringLiteral("chkas_v.datadate"));
    todayWhenEnteredEmpty(*this, Datadate->Text1, kSlips, "datadate");
    Calendar1 = new framework::scmdbtn(parent, QStringLiteral("Calendar1"), QStringLiteral("..."));
    Calendar1->setToolTip(QStringLiteral("萬年曆"));
    Calendar1->setMaximumWidth(28);
    connect(Calendar1, &QPushButton::clicked, this, &chkas::pickDate);
    auto* date = new QHBoxLayout;
    date->addWidget(Datadate);
    date->addWidget(Calendar1);
    grid.addWidget(Fgetkey1, 0, 0, 1, 2);
    grid.addLayout(date, 0, 2, 1, 2);
    Chkpno = keeperField(QStringLiteral("Chkpno"), QStringLiteral("初盤人員代號"), "chkpno");
    Chkpname = shownBox(parent, 10, QStringLiteral("Chkpname"));
    Schkpno = keeperField(QStringLiteral("Schkpno"), QStringLiteral("複盤人員代號"), "schkpno");
    Schkpname = shownBox(parent, 10, QStringLiteral("Schkpname"));
    grid.addWidget(Chkpno, 1, 0, 1, 2);
    grid.addWidget(Chkpname, 1, 2);
    grid.addWidget(Schkpno, 1, 3, 1, 2);
    grid.addWidget(Schkpname, 1, 5);
    Keeperno = keeperField(QStringLiteral("Keeperno"), QStringLiteral("保管人代號"), "keeperno");
    Keepname = shownBox(parent, 10, QStringLiteral("Keepname"));
    grid.addWidget(Keeperno, 2, 0, 1, 2);
    auto* named = new QHBoxLayout;
    named->addWidget(caption(u"保管人名稱", parent));
    named->addWidget(Keepname);
    grid.addLayout(named, 2, 2);
    grid.setColumnStretch(6, 1);
    tabOrder({Fgetkey1->Text1, Datadate->Text1, Chkpno->Text1, Schkpno->Text1, Keeperno->Text1});
}

void chkas::createGrid(QWidget* parent) {
    // One character for each of the ten columns bound below. The ones at 1, 2, 7, 8 and 9 fall on
    // the line's own fields, the zeros on what is looked up from the asset; keep pattern and bind
    // list in step.
    placeLines(new StockTakeGrid(*this, parent, [this] { return lines(); }), QStringLiteral("1100001110"));
    framework::GridColumn getdate{QString(), QStringLiteral("取得日期")};
    // Looked up by asset number; an asset that isn't found or has no date gives an empty cell.
    getdate.compute = [this](const framework::RowValue& row) {
        const db::Value v = lookupValue(session(), "SELECT getdate FROM asset WHERE astno = :k LIMIT 1",
                                        row(QStringLiteral("astno")).toString().toStdString());
        return v.isNull() ? QString() : QString::fromStdString(text::dtoc(v.dateValue(), dateFormat()));
    };
    Xbrowse1->bind({lineColumn("line_no", u"項次"), lineColumn("astno", u"資產編號"), assetField(u"資產名稱", "astname"),
                    assetField(u"規格", "astspec"), getdate, assetField(u"所在位置", "inplace"), lineColumn("tradeqty", u"列帳數量"),
                    lineColumn("anginqty", u"實盤量"), lineColumn("addqty", u"差異"), assetField(u"單位", "unit")});
    assetCodeColumn(*Xbrowse1, kAssetColumn);
    for (int column : {kBookColumn, kCountedColumn, kCountedColumn + 1}) Xbrowse1->setQuantityMask(column);
    Xbrowse1->onCellChanged = [this](int row, int column) { cellReached(row, column); };
    // Arriving in a cell and writing one are separate events: onCellChanged records the asset
    // before an edit, cellWritten reacts after it. The model's column counts from 0, hence the +
    // 1.
    Xbrowse1->model()->cellWritten = [this](const QModelIndex& index) { cellWritten(index.column() + 1); };
    // Context menu events of an item view arrive at its viewport, so a filter on the grid itself
    // would miss them.
    Xbrowse1->Grid1->viewport()->installEventFilter(this);
}

QWidget* chkas::createScanRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("ScanRow"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    const auto box = [row](const QString& name, int width) {
        auto* b = new QLineEdit(row);
        b->setObjectName(name);
        // Width is measured in digits of the box's own font, so 20 means room for about twenty
        // nines.
        b->setMinimumWidth(QFontMetrics(b->font()).horizontalAdvance(QLatin1Char('9')) * width);
        return b;
    };
    Code = box(QStringLiteral("Code"), 20);
    Book = box(QStringLiteral("Book"), 8);
    // The book quantity is there to be compared with. It can't be typed or reached by keyboard;
    // modifyLast fills it from the line.
    Book->setReadOnly(true);
    Book->setFocusPolicy(Qt::NoFocus);
    Counted = box(QStringLiteral("Counted"), 8);
    LastCode = shownBox(row, 20, QStringLiteral("LastCode"));
    // A narrow flat button that serves as a focus stop: when focus lands on it, eventFilter sends
    // it back to Code, ready for the next barcode.
    FocusBack = new QPushButton(row);
    FocusBack->setObjectName(QStringLiteral("FocusBack"));
    FocusBack->setFlat(true);
    FocusBack->setMaximumWidth(4);
    FocusBack->installEventFilter(this);
    Modify = new framework::scmdbtn(row, QStringLiteral("Modify"), QStringLiteral("修改\\<N"));
    StopScan = new framework::scmdbtn(row, QStringLiteral("StopScan"), QStringLiteral("取消\\<H"));
    h->addWidget(caption(u"條碼編號", row));
    h->addWidget(Code);
    h->addWidget(FocusBack);
    h->addWidget(caption(u"帳列數量", row));
    h->addWidget(Book);
    h->addWidget(caption(u"實盤數量", row));
    h->addWidget(Counted);
    h->addWidget(LastCode);
    h->addWidget(Modify);
    h->addWidget(StopScan);
    h->addStretch();
    // editingFinished comes on Enter and also when the box loses focus, so a code is taken either
    // way and codeEntered must cope with repeated calls. The count uses returnPressed, so that
    // leaving the box does not store a half-typed number.
    connect(Code, &QLineEdit::editingFinished, this, &chkas::codeEntered);
    connect(Counted, &QLineEdit::returnPressed, this, &chkas::countedEntered);
    connect(Modify, &QPushButton::clicked, this, &chkas::modifyLast);
    connect(StopScan, &QPushButton::clicked, this, [this] {
        if (inEntryState(*this)) stopScanning();
    });
    // Hidden until startScanning switches the mode on.
    row->setVisible(false);
    return row;
}

void chkas::createMembers() {
    QVBoxLayout* layout = openPage(QStringLiteral("資產盤點管理系統"), {"asset", "keeper", "company", "dept", "astkind", "usecond"});
    QWidget* parent = form1();
    auto* buttons = new QHBoxLayout;
    Import = new framework::scmdbtn(parent, QStringLiteral("Import"), QStringLiteral("盤點機匯入"));
    Barcode = new framework::scmdbtn(parent, QStringLiteral("Barcode"), QStringLiteral("條碼\\<B"));
    connect(Import, &QPushButton::clicked, this, &chkas::importLines);
    connect(Barcode, &QPushButton::clicked, this, &chkas::startScanning);
    buttons->addWidget(Import);
    buttons->addWidget(Barcode);
    // Creates Code, Counted and the other boxes that showScanControls uses without a null test, so
    // it must run before any scan method can.
    buttons->addWidget(createScanRow(parent));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    createGrid(parent);
    layout->addWidget(Xbrowse1, 1);

    placeFoot(*layout, new TrackingToolbar(*this, parent,
                                           {[this] { newSlip(); }, [this] { save(); }, {}, [this] { search(); }, [this] { print(); }}));
    Cmdmenu1->adjustWindows = print_.adjustWindows;
    connect(this, &stdforms::refreshed, this, &chkas::showNames);
    const auto buttonsByState = [this](int) {
        const bool entry = inEntryState(*this);
        Import->setEnabled(entry);
        Barcode->setEnabled(entry);
    };
    connect(this, &stdforms::stateChanged, this, buttonsByState);
    // The signal reports later changes of state, so the buttons are set once by hand for the state
    // the form starts in.
    buttonsByState(pCondflag());
    placeNumber(*Fgetkey1);
}

bool chkas::eventFilter(QObject* watched, QEvent* event) {
    // FocusBack gets this filter before the grid exists, so events can arrive while Xbrowse1 is
    // still null; that test has to stay first.
    if (Xbrowse1 && watched == Xbrowse1->Grid1->viewport() && event->type() == QEvent::ContextMenu && inEntryState(*this)) {
        const QModelIndex at = Xbrowse1->Grid1->indexAt(static_cast<QContextMenuEvent*>(event)->pos());
        if (at.isValid() && at.column() == kAssetColumn - 1) {
            Xbrowse1->Grid1->setCurrentIndex(at);
            // A marker put in before the asset window opens. If it is still there afterwards
            // nothing was chosen and the cell keeps its value; otherwise the trimmed number goes
            // into the clicked cell.
            state().cAstno = QStringLiteral("NOSHOW");
            framework::FormEnvironment own = environment();
            own.session = &session();
            const std::string remembered = session().selectedAlias();
            assets::asetsfmt::ask(own);
            if (!remembered.empty()) session().select(remembered);
            if (state().cAstno.trimmed() != QStringLiteral("NOSHOW")) Xbrowse1->model()->setPicked(at, state().cAstno.trimmed());
            // The right click is used up here. Clicks on other columns or outside entry go on to
            // the base class.
            return true;
        }
    }
    if (watched == FocusBack && event->type() == QEvent::FocusIn) {
        Code->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return stdforms::eventFilter(watched, event);
}

void chkas::showNames() {
    const db::Cursor* slips = session().cursor(kSlips);
    const auto current = [&](const char* field, QLineEdit* box) {
        // During entry a code may be newer in its box than in the cursor, so the box is read;
        // otherwise the current slip is, and no slip gives an empty code.
        if (inEntryState(*this)) return box->text().toStdString();
        return slips && !slips->eof() ? slips->value(field).text() : std::string();
    };
    const char* sql = "SELECT keepname FROM keeper WHERE keeperno = :k LIMIT 1";
    Chkpname->setText(QString::fromStdString(lookupText(session(), sql, current("chkpno", Chkpno->Text1))));
    Schkpname->setText(QString::fromStdString(lookupText(session(), sql, current("schkpno", Schkpno->Text1))));
    Keepname->setText(QString::fromStdString(lookupText(session(), sql, current("keeperno", Keeperno->Text1))));
}

void chkas::pickDate() {
    if (!inEntryState(*this)) return;
    if (db::Cursor* slips = session().cursor(kSlips)) framework::pickDateInto(*this, *slips, "datadate", *Datadate->Text1);
}

// Unless this mark reads "1", neither the check of a single line nor the check of the whole slip
// does anything.
bool chkas::customCheck() const { return state().getmark(347, 1) == QStringLiteral("1"); }

// Notes the line's asset before testing the state, so rowAsset_ is also right when entry begins on
// the line that is already current.
void chkas::cellReached(int row, int column) {
    db::Cursor* items = session().cursor(kLines);
    if (!items || items->eof()) return;
    rowAsset_ = QString::fromStdString(text::rtrim(items->value("astno").text()));
    if (!inEntryState(*this)) return;
    if (column == 1) {
        Xbrowse1->firstColumnReached(row);
    } else if (column == kNameColumn) {
        checkLineCustodian();
    }
}

// A typed asset takes the book quantity of the asset when it is another asset or the line
// has none; a typed quantity settles the difference.
void chkas::cellWritten(int column) {
    if (!inEntryState(*this)) return;
    db::Cursor* items = session().cursor(kLines);
    auto l = lines();
    if (!items || items->eof() || !l) return;
    if (column == kAssetColumn) {
        const QString astno = QString::fromStdString(text::rtrim(items->value("astno").text()));
        if (astno != rowAsset_ || items->value("tradeqty").number() == text::Decimal()) {
            const auto book = bookQuantity(session(), astno.toStdString());
            items->replace("tradeqty", db::Value::numeric(book.value_or(text::Decimal())));
        }
        // The new asset becomes the one to compare with, so entering it once more doesn't
        // overwrite a book quantity changed by hand in between.
        rowAsset_ = astno;
        l->settle();
    } else if (column == kBookColumn || column == kCountedColumn) {
        l->settle();
    }
    // The steps above change other cells of the line directly in the cursor, so the grid is told
    // to repaint them.
    Xbrowse1->Grid1->viewport()->update();
}

// Follows the same rule as showNames: the box during entry, the current slip otherwise. Both
// custodian checks get their keeper from here.
static QString headerKeeper(chkas& form, const char* slipsAlias) {
    if (inEntryState(form)) return form.Keeperno->Text1->text();
    const db::Cursor* slips = form.session().cursor(slipsAlias);
    return slips && !slips->eof() ? QString::fromStdString(slips->value("keeperno").text()) : QString();
}

// Informs without changing or refusing the line. An unknown asset counts as having an empty
// custodian, so it is reported when the header names a keeper and passes when the header is empty
// too. Trailing blanks don't count as a difference.
void chkas::checkLineCustodian() {
    if (!customCheck()) return;
    db::Cursor* items = session().cursor(kLines);
    if (!items || items->eof()) return;
    const std::string astno = text::alltrim(items->value("astno").text());
    if (astno.empty()) return;
    const db::Value keeper = lookupValue(session(), "SELECT keeperno FROM asset WHERE astno = :k LIMIT 1", astno);
    const std::string custodian = keeper.isNull() ? std::string() : text::rtrim(keeper.text());
    if (custodian != text::rtrim(headerKeeper(*this, kSlips).toStdString()))
        messages().msgbox(QStringLiteral("S") + QString::fromStdString(astno) + QStringLiteral("資產不屬於此保管人"));
}

void chkas::checkAllCustodians() {
    if (!customCheck()) return;
    auto l = lines();
    if (!l) return;
    const std::vector<std::string> foreign = l->foreignAssets(session(), headerKeeper(*this, kSlips).toStdString());
    if (foreign.empty()) return;
    std::string list;
    // Gathers the numbers into one message: A1 and A2 become " A1 A2", and alltrim removes the
    // leading blank.
    for (const std::string& astno : foreign) list += " " + astno;
    messages().msgbox(QStringLiteral("S") + QString::fromStdString(text::alltrim(list)) + QStringLiteral("資產不屬於此保管人"));
}

void chkas::newSlip() {
    if (!startNewSlip()) return;
    session().select(kSlips);
    refresh();
}

// Save steps before the framework's save: the number taken, the header's number and date
// copied into the lines, lines without asset dropped, keys for lines still without one.
bool chkas::prepareLines() {
    db::Cursor* slips = session().cursor(kSlips);
    auto l = lines();
    if (!slips || !l || slips->eof()) return false;
    if (!takeNumber(*slips, *Fgetkey1->Text1)) return false;
    // With numbers that are not serial, the typed one has to be accepted before the lines are
    // prepared; if the box refuses it, the save stops here.
    if (pCondflag() == int(EditState::New) && !numbers().serial() && !Fgetkey1->Text1->acceptField()) return false;
    l->prepareForSave();
    session().select(kSlips);
    return true;
}

void chkas::save() {
    if (!inEntryState(*this)) return;
    acceptEntries(*this, Fgetkey1->Text1);
    if (prepareLines()) Cmdmenu1->baseSave();
    // Runs whether or not the lines could be prepared, because the barcode mode keeps the grid
    // disabled and the user needs it back.
    stopScanning();
    showSavedSlip(*this, kSlips, kLines);
}

void chkas::browse() {
    // print leaves a slip number in this shared field; ten blanks replace it before the list
    // opens.
    state().cTradeno = QString(10, QLatin1Char(' '));
    LinedSlipForm::browse();
}

void chkas::print() {
    if (pCondflag() != int(EditState::Browse)) return;
    const db::Cursor* slips = session().cursor(kSlips);
    state().cTradeno = slips && !slips->eof() ? QString::fromStdString(slips->value("tradeno").text()) : QString();
    // The print window shares this form's session through the copied environment, so the header is
    // selected again and the form refreshed after it.
    framework::FormEnvironment own = environment();
    own.session = &session();
    pchkas::ask(own, print_, state().cTradeno);
    session().select(kSlips);
    refresh();
}

// Derives the controls from scanning_, so callers set the flag first. Grid and code box are
// enabled in turn, which keeps grid edits out while codes move the line cursor. The count starts
// disabled; modifyLast opens it.
void chkas::showScanControls() {
    if (QWidget* row = Code->parentWidget()) row->setVisible(scanning_);
    Xbrowse1->setEnabled(!scanning_);
    Code->setEnabled(scanning_);
    Counted->setEnabled(false);
}

void chkas::startScanning() {
    if (!inEntryState(*this)) return;
    // Entries still pending in the header or grid are accepted before the grid is disabled.
    acceptEntries(*this, Fgetkey1->Text1);
    scanning_ = true;
    Book->setText(QStringLiteral("0"));
    Counted->setText(QStringLiteral("0"));
    showScanControls();
    // Must follow showScanControls, since a hidden or disabled box can't take the focus.
    Code->setFocus(Qt::OtherFocusReason);
}

void chkas::codeEntered() {
    // The test of isEnabled ignores an editingFinished that arrives while modifyLast has the code
    // box switched off.
    if (!scanning_ || !inEntryState(*this) || !Code->isEnabled()) return;
    // Brings the text to 20 characters and takes the padding off again, so a shorter code comes
    // out without trailing blanks.
    const std::string code = text::rtrim(text::padr(Code->text().toStdString(), 20));
    if (text::alltrim(code).empty()) return;
    // Emptied before any message can open: a dialog takes the focus, which may fire
    // editingFinished again, and the second call then finds no code and returns.
    Code->clear();
    auto l = lines();
    if (!l) return;
    const std::string remembered = session().selectedAlias();
    text::Decimal book;
    // An unknown barcode and a full slip are reported below. Any other outcome puts the code into
    // LastCode, which is how modifyLast knows the line to correct.
    const StockTakeLines::Scan outcome = l->scan(session(), code, &book);
    if (!remembered.empty()) session().select(remembered);
    if (outcome == StockTakeLines::Scan::Unknown) {
        messages().msgbox(QStringLiteral("S 無此財產條碼"));
    } else if (outcome == StockTakeLines::Scan::Full) {
        messages().msgbox(QStringLiteral("S盤點單已有 %1 筆明細,無法再增加").arg(StockTakeLines::kMostLines));
    } else {
        LastCode->setText(QString::fromStdString(text::alltrim(code)));
    }
    Book->setText(QStringLiteral("0"));
    Counted->setText(QStringLiteral("0"));
    refresh();
    // Focus is set last, after a message or the refresh may have moved it, so the next barcode
    // lands in the code box.
    Code->setFocus(Qt::OtherFocusReason);
}

// First half of a correction: swaps the code box for the count box and loads both quantities of
// the last scanned line. If no line is found, the boxes keep what they show.
void chkas::modifyLast() {
    if (!scanning_ || !inEntryState(*this)) return;
    Code->setEnabled(false);
    Counted->setEnabled(true);
    db::Cursor* items = session().cursor(kLines);
    auto l = lines();
    // goToAsset moves the line cursor, so the two values read next belong to the found line.
    if (items && l && l->goToAsset(LastCode->text().toStdString())) {
        Book->setText(QString::fromStdString(items->value("tradeqty").number().toString(0)));
        Counted->setText(QString::fromStdString(items->value("anginqty").number().toString(0)));
    }
    Counted->setFocus(Qt::OtherFocusReason);
    Counted->selectAll();
}

// Second half of the correction, run on Enter. Stores the count in the line that LastCode names,
// then returns to code entry even if no such line was found.
void chkas::countedEntered() {
    if (!scanning_ || !inEntryState(*this) || !Counted->isEnabled()) return;
    db::Cursor* items = session().cursor(kLines);
    auto l = lines();
    if (items && l && l->goToAsset(LastCode->text().toStdString())) {
        // Counts are whole numbers: 12.4 typed is stored as 12. The book quantity goes back as
        // modifyLast loaded it.
        const text::Decimal typed = text::val(Counted->text().toStdString()).rounded(0);
        const text::Decimal book = text::val(Book->text().toStdString()).rounded(0);
        items->replace("anginqty", db::Value::numeric(typed));
        items->replace("tradeqty", db::Value::numeric(book));
        // Must come after both quantities are written, because the difference is settled from the
        // line's current values.
        l->settle();
    }
    Counted->setText(QStringLiteral("0"));
    Counted->setEnabled(false);
    Code->setEnabled(true);
    Book->setText(QStringLiteral("0"));
    LastCode->clear();
    refresh();
    Code->setFocus(Qt::OtherFocusReason);
}

// Ends the mode without touching lines already scanned. save also calls it when no scan is
// running, where it just sets the controls to their normal state again.
void chkas::stopScanning() {
    scanning_ = false;
    Code->clear();
    Book->setText(QStringLiteral("0"));
    showScanControls();
}

void chkas::importLines() {
    if (!inEntryState(*this)) return;
    acceptEntries(*this, Fgetkey1->Text1);
    // Read after acceptEntries, so the import window gets the keeper as just typed.
    lcKeeperno = Keeperno->Text1->text();
    framework::FormEnvironment own = environment();
    own.session = &session();
    // The lines are the selected cursor while the import window is open, and the header becomes
    // selected again once it closes.
    session().select(kLines);
    chkinbin::ask(own, lcKeeperno);
    session().select(kSlips);
    refresh();
    // Imported lines don't pass through cellReached one by one, so the custodian check is made
    // here for the whole slip at once.
    checkAllCustodians();
}

}  // namespace orlex::tracking
