// The return form's header and grid, the load from the lending slip, and its own Save and
// Delete with the booking of the returned quantities.
#include "tracking/forms/bkin.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/DialogWindow.h"
#include "framework/LookupColumn.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "tracking/SlipLines.h"
#include "tracking/TrackingLookups.h"
#include "tracking/forms/SlipNumbering.h"
#include "tracking/forms/TrackingFormKit.h"
#include "tracking/forms/TrackingLists.h"
#include "tracking/forms/TrackingToolbar.h"

namespace orlex::tracking {

namespace {

// Takes back lent assets against a lending slip. The lending number in the header steers
// everything: lines are filled from that slip by loadLines or one at a time by assetLeft, and
// bpkno ties a line to the lending line it books on. save has currentLines settle those ties,
// checks the quantities, and then writes bookings, slip and lines in one transaction. removeSlip
// uses the same booking call with an empty list. storedNumber tells these steps which returns are
// already booked under this slip, so that an edited slip is not counted against itself.
constexpr const char* kSlips = "bkin_v";
constexpr const char* kLines = "bkiitem_v";

using framework::EditEvent;
using framework::EditState;

QString linesText(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& l : lines) out << QString::fromStdString(l);
    return out.join(QLatin1Char('\n'));
}

}  // namespace

bkin::bkin(const framework::FormEnvironment& environment)
    : LinedSlipForm(environment, {.name = QStringLiteral("bkin"), .slips = kSlips, .lines = kLines,
                                  .numberField = "bkinno", .modeMark = 316, .letterMark = 317,
                                  .counter = QStringLiteral("bkinno"), .searchWindow = QStringLiteral("bkinsfmt"),
                                  .browseList = QStringLiteral("lookbkinbrs")}) {}

// The search answer lives in the shared application state, so it is emptied when the form goes.
bkin::~bkin() { state().cTradeno.clear(); }

void bkin::createHeader(QWidget* parent, QGridLayout& grid) {
    int row = 0;
    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), QStringLiteral("歸還單號"), QStringLiteral("bkin_v.bkinno"),
                         QStringLiteral("seekbkin"), QStringLiteral("as_bkin"), QStringLiteral("bkinno"));
    Fgetkey1->Text1->setMainKey(true);
    Datadate = new framework::getkey(*this, parent, QStringLiteral("Datadate"));
    Datadate->Label1->setText(QStringLiteral("歸還日期"));
    Datadate->Text1->setSource(QStringLiteral("bkin_v.datadate"));
    todayWhenEnteredEmpty(*this, Datadate->Text1, kSlips, "datadate");
    grid.addWidget(Fgetkey1, row, 0, 1, 2);
    grid.addWidget(Datadate, row, 2, 1, 2);
    ++row;
    Broutno = codeField(*this, parent, QStringLiteral("Broutno"), QStringLiteral("出借單號"), QStringLiteral("bkin_v.broutno"),
                        QStringLiteral("seekbrout"), QStringLiteral("as_brout"), QStringLiteral("broutno"));
    // A newly accepted lending number changes the dates and the keeper shown below it, and the
    // lending columns of the grid.
    Broutno->Text1->afterAccept = [this] { showLending(); };
    grid.addWidget(Broutno, row, 0, 1, 2);
    Load = new QPushButton(QStringLiteral("代入資料"), parent);
    Load->setObjectName(QStringLiteral("Command1"));
    Load->setToolTip(QStringLiteral("按此鍵可輸入條件範圍代入資產資料"));
    connect(Load, &QPushButton::clicked, this, &bkin::loadLines);
    grid.addWidget(Load, row, 2);
    ++row;
    // These three boxes are not bound to bkin_v. showLending fills them from as_brout, so they are
    // not stored with the return slip.
    Tradedate = shownBox(parent, 10, QStringLiteral("Tradedate"));
    Bkindate = shownBox(parent, 10, QStringLiteral("Bkindate"));
    Keeperno = shownBox(parent, 10, QStringLiteral("Keeperno"));
    // The column argument counts pairs of caption and box: pair 1 takes grid columns 2 and 3, pair
    // 2 takes 4 and 5.
    const auto shown = [&](const QString& caption, QLineEdit* box, int column) {
        grid.addWidget(new QLabel(caption, parent), row, column * 2);
        grid.addWidget(box, row, column * 2 + 1);
    };
    shown(QStringLiteral("借出日期"), Tradedate, 0);
    shown(QStringLiteral("預計歸還期"), Bkindate, 1);
    shown(QStringLiteral("出借人員"), Keeperno, 2);
    ++row;
    grid.addWidget(new QLabel(QStringLiteral("毀損狀況"), parent), row, 0);
    // The buttons count from 1, so chkbad holds 1 for the first choice and 2 for the second.
    // newSlip relies on this when it presets 1.
    Chkbad = new framework::opkey(*this, parent, QStringLiteral("Opkey1"), {QStringLiteral("無"), QStringLiteral("有")});
    Chkbad->setSource(QStringLiteral("bkin_v.chkbad"));
    grid.addWidget(Chkbad, row, 1);
    ++row;
    Badnote = headerMemo(*this, parent, grid, row, QStringLiteral("Edit1"), QStringLiteral("毀損項目"), QStringLiteral("bkin_v.badnote"));
    ++row;
    Remnote = headerMemo(*this, parent, grid, row, QStringLiteral("Edit2"), QStringLiteral("處理方式"), QStringLiteral("bkin_v.remnote"));
    // The lending number comes before the date here, although the date stands in the row above it.
    // The load button is not part of this order.
    tabOrder({Fgetkey1->Text1, Broutno->Text1, Datadate->Text1, Chkbad->button(1), Chkbad->button(2), Badnote, Remnote});
}

void bkin::createMembers() {
    db::DataSession& data = session();
    QVBoxLayout* layout = openPage(QStringLiteral("資產歸還管理系統"));
    QWidget* parent = form1();

    // A copied line gets a key of its own; an inserted one when the cell cursor reaches it.
    placeLines(new KeyedLineGrid(*this, parent, kSlips, false), QStringLiteral("110000100"));
    // The lending line the return line books on.
    const auto fromLending = [this, &data](const char16_t* header, bool quantity) {
        framework::GridColumn c{QString(), QString::fromUtf16(header)};
        // Computed from the lending slip and not stored in the line, so these cells show the
        // lending slip's present data.
        c.compute = [this, &data, quantity](const framework::RowValue& row) {
            std::string broutno = text::rtrim(row(QStringLiteral("broutno")).toString().toStdString());
            // A line that has not been booked yet carries no lending number of its own and falls
            // back on the one in the header.
            if (broutno.empty()) broutno = lendingNumber();
            const auto line = bookedLine(data, broutno, row(QStringLiteral("astno")).toString().toStdString(),
                                         std::int32_t(row(QStringLiteral("bpkno")).toLongLong()));
            // A line with no matching lending line shows an empty cell, not a zero.
            if (!line) return QString();
            return QString::fromStdString(quantity ? line->tradeqty.toString(0) : line->lendname);
        };
        return c;
    };
    // The order matters to the calls below: counted from 1, the asset code is column 2 and the
    // returned quantity column 7. Inserting or moving a column means changing those numbers and
    // the mark string given to placeLines, whose ones stand at 1, 2 and 7.
    Xbrowse1->bind({lineColumn("line_no", u"項次"), lineColumn("astno", u"資產編號"), assetField(u"資產名稱", "astname"),
                    assetField(u"製造商", "makeno"), assetField(u"規格", "astspec"), fromLending(u"出借數量", true),
                    lineColumn("tradeqty", u"歸還數量"), assetField(u"單位", "unit"), fromLending(u"借用人", false)});
    assetCodeColumn(*Xbrowse1, 2);
    Xbrowse1->setQuantityMask(7);
    Xbrowse1->onCellChanged = [this](int row, int column) {
        if (column == 1) Xbrowse1->firstColumnReached(row);
    };
    // Model columns count from 0, so the asset is column 1 here and column 2 in the callbacks
    // below. The test asks whether the changed range covers it: 0 to 8 does, 6 to 6 does not.
    connect(Xbrowse1->model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (from.column() <= 1 && to.column() >= 1) assetLeft();
    });
    // The code was picked in a list, so the keyboard focus may be outside the grid; passing true
    // skips the focus test in assetLeft.
    Xbrowse1->onCodePicked = [this](int, int column) {
        if (column == 2) assetLeft(true);
    };
    Xbrowse1->onCellRightClicked = [this](int row, int column) {
        if (column == 2 && queryAssetIntoCell(*this, *Xbrowse1, row, column)) assetLeft(true);
    };
    layout->addWidget(Xbrowse1, 1);

    // The last step is an empty function, not a missing one. The toolbar therefore finds a print
    // step and runs it, so its own printing is never reached, and the button is hidden as well.
    placeFoot(*layout, new TrackingToolbar(*this, parent,
                                           {[this] { newSlip(); }, [this] { save(); }, [this] { removeSlip(); },
                                            [this] { search(); }, [] {}}));
    Cmdmenu1->prnbtn->setVisible(false);
    // A refresh brings the lending data up to date too, so methods that end in refresh need no
    // call of their own.
    connect(this, &stdforms::refreshed, this, &bkin::showLending);
    placeNumber(*Fgetkey1);
}

std::string bkin::lendingNumber() const {
    // During entry the box counts, since the row may not hold the typed number yet. The result is
    // trimmed, and empty when there is no current row; callers take empty as no lending slip
    // chosen.
    if (inEntryState(*this)) return text::rtrim(Broutno->Text1->text().toStdString());
    const db::Cursor* slips = session().cursor(kSlips);
    return slips && !slips->eof() ? text::rtrim(slips->value("broutno").text()) : std::string();
}

// The number the slip is stored under: none for a new slip.
std::string bkin::storedNumber() const {
    // A new slip has booked nothing so far, even if its row already holds a number, so the booking
    // steps must get an empty one.
    if (pCondflag() == int(EditState::New)) return {};
    const db::Cursor* slips = session().cursor(kSlips);
    return slips && !slips->eof() ? text::rtrim(slips->value("bkinno").text()) : std::string();
}

void bkin::showLending() {
    const std::string number = lendingNumber();
    db::DataSession& data = session();
    const auto date = [&](const char* sql) {
        const db::Value v = lookupValue(data, sql, number);
        // A missing lending slip or an empty date leaves the box blank instead of formatting a
        // null value.
        return v.isNull() ? QString() : QString::fromStdString(text::dtoc(v.dateValue(), dateFormat()));
    };
    Tradedate->setText(date("SELECT tradedate FROM as_brout WHERE broutno = :k LIMIT 1"));
    Bkindate->setText(date("SELECT bkindate FROM as_brout WHERE broutno = :k LIMIT 1"));
    Keeperno->setText(QString::fromStdString(lookupText(data, "SELECT keeperno FROM as_brout WHERE broutno = :k LIMIT 1", number)));
    // The rows themselves have not changed, but the columns computed from the lending slip have,
    // so the grid must be painted again.
    Xbrowse1->Grid1->viewport()->update();
}

// The line books on the first lending line of its asset still out; an empty quantity
// takes what is outstanding there.
void bkin::assetLeft(bool put) {
    // Only an asset typed, picked or queried into the cell: not a load or a copy.
    if (inAssetRule_ || !inEntryState(*this) || (!put && !Xbrowse1->Grid1->isAncestorOf(QApplication::focusWidget())))
        return;
    db::Cursor* lines = session().cursor(kLines);
    const std::string number = lendingNumber();
    if (!lines || lines->eof() || number.empty()) return;
    const std::string astno = text::rtrim(lines->value("astno").text());
    if (astno.empty()) return;
    // The replaces below can change the grid's model and so lead back into this method; the flag
    // makes that inner call return. It has to be reset on the way out, so no return may be added
    // in between.
    inAssetRule_ = true;
    const std::string remembered = session().selectedAlias();
    // The last argument is 0 because a newly entered asset has no booking to hold on to;
    // currentLines passes the line's bpkno instead.
    const auto line = lendingLineFor(session(), storedNumber(), number, astno, 0);
    text::Decimal outstanding;
    // What this slip has already stored is counted as returned on the lending line, so it is added
    // back while the slip is edited. With 3 still out and 2 booked by this slip, 5 are offered.
    if (line) outstanding = line->outstanding() + storedReturns(session(), storedNumber(), line->recno);
    lines->replace("broutno", db::Value::character(number));
    // Zero marks a line for which no lending line was found.
    lines->replace("bpkno", db::Value::integer(line ? line->pkno : 0));
    // A quantity that is already there is kept, also when the asset is changed afterwards. An
    // empty one is filled, but never with less than 0.
    if (lines->value("tradeqty").number() == text::Decimal())
        lines->replace("tradeqty", db::Value::numeric(outstanding > text::Decimal() ? outstanding : text::Decimal()));
    if (!remembered.empty()) session().select(remembered);
    Xbrowse1->Grid1->viewport()->update();
    inAssetRule_ = false;
}

void bkin::newSlip() {
    // A null cursor means that no new slip was started, so nothing is preset.
    db::Cursor* slips = startNewSlip();
    if (!slips) return;
    slips->replace("datadate", db::Value::date(state()._xtoday));
    slips->replace("chkbad", db::Value::numeric(1));
    session().select(kSlips);
    refresh();
}

void bkin::loadLines() {
    if (!inEntryState(*this)) return;
    // Runs before the lending number is read, so that an entry still open in a box is taken in
    // first.
    acceptEntries(*this, Fgetkey1->Text1);
    const std::string number = lendingNumber();
    if (number.empty()) {
        messages().msgbox(QStringLiteral("w請輸入出借單號"));
        return;
    }
    db::Cursor* lines = session().cursor(kLines);
    if (!lines) return;
    lines->goTop();
    // The first line decides whether to ask: if it has no asset, the lines are replaced without a
    // question. Any answer but yes leaves them as they are.
    if (!lines->eof() && !text::rtrim(lines->value("astno").text()).empty() &&
        messages().msgbox(QStringLiteral("Y已有歸還資料,是否刪除重新抓入")) != core::Messages::kYes)
        return;
    const std::string remembered = session().selectedAlias();
    std::vector<LendingLine> out;
    // The open lending lines are collected before the old lines are deleted. A line with tradeqty
    // 5 and shipqty 2 is taken; one with 5 and 5 is left out.
    for (const LendingLine& l : lendingLines(session(), number))
        if (l.tradeqty > l.shipqty) out.push_back(l);
    lines->deleteWhere();
    long n = 0;
    for (const LendingLine& l : out) {
        lines->appendBlank();
        lines->replace("broutno", db::Value::character(number));
        lines->replace("bpkno", db::Value::integer(l.pkno));
        // The return line gets a key of its own; the key of the lending line goes into bpkno and
        // must not be mixed up with it.
        lines->replace("pkno", db::Value::integer(Xbrowse1->newKey()));
        lines->replace("astno", db::Value::character(l.astno));
        // Numbering starts again at 1 and counts the lines taken over, so lending lines left out
        // make no gaps.
        lines->replace("line_no", db::Value::numeric(++n));
        lines->replace("tradeqty", db::Value::numeric(l.outstanding()));
    }
    lines->goTop();
    if (!remembered.empty()) session().select(remembered);
    refresh();
}

// The lines as they will be stored: lines without asset dropped, numbers for lines
// without, each booking on its lending line.
std::vector<ReturnLine> bkin::currentLines() {
    std::vector<ReturnLine> out;
    db::Cursor* lines = session().cursor(kLines);
    if (!lines) return out;
    const std::string number = lendingNumber();
    const std::string stored = storedNumber();
    // This works on the grid's lines themselves, not on a copy. Even if save then stops at the
    // quantity check, the empty lines are gone and the numbers are set.
    dropAndNumberLines(*lines, [](const db::Cursor& line) { return text::rtrim(line.value("astno").text()).empty(); });
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        ReturnLine l;
        l.lineNo = lines->value("line_no").number();
        l.astno = text::rtrim(lines->value("astno").text());
        l.tradeqty = lines->value("tradeqty").number();
        l.broutno = number;
        // The line's present bpkno is passed along, unlike in assetLeft, because the same asset
        // may stand on several lending lines. The key found is written back to the line, so that
        // the cursor and the returned list agree.
        const auto booked = lendingLineFor(session(), stored, number, l.astno, std::int32_t(lines->value("bpkno").number().toLongLong()));
        l.bpkno = booked ? booked->pkno : 0;
        lines->replace("bpkno", db::Value::integer(l.bpkno));
        out.push_back(l);
    }
    lines->goTop();
    return out;
}

void bkin::backToBrowse(EditEvent event) {
    // Both flags are lowered before the toolbar changes state, so whatever reads them during that
    // change no longer sees an entry in progress.
    pnewflag = false;
    pupdmode = false;
    Cmdmenu1->enter(event);
}

// A failed write: nothing stored changed; the form shows the last slip or keeps the input
// as mark 64 says.
void bkin::failed(const QString& text) {
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    messages().msgbox(text);
    // With any mark but "0" a failed save leaves slip and lines as typed for another try. Outside
    // the entry states this branch is not taken and the changes are dropped.
    if (state().getmark(64, 1) != QStringLiteral("0") && inEntryState(*this)) {
        Cmdmenu1->enter(EditEvent::SaveFailed);
        refresh();
        return;
    }
    if (lines) lines->tableRevert();
    if (slips) {
        // Unsaved changes are reverted before the slips are read again. The lines follow after the
        // move to the last slip, so that they are read for the slip then shown.
        slips->tableRevert();
        slips->requery();
        slips->goBottom();
    }
    if (lines) lines->requery();
    data.select(kSlips);
    backToBrowse(EditEvent::SaveAbandoned);
    refresh();
}

void bkin::save() {
    if (!inEntryState(*this)) return;
    acceptEntries(*this, Fgetkey1->Text1);
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    if (!slips || !lines || slips->eof()) return;
    const std::string remembered = data.selectedAlias();
    // Settles the lines before anything is checked, since the check works on this list and not on
    // the cursor.
    std::vector<ReturnLine> booked = currentLines();
    const std::string stored = storedNumber();
    // Checked before a number is taken, so a refused return uses none up and the input stays open.
    // A result that names no lines does not stop here; the booking in the transaction then
    // decides.
    if (const BookingResult check = checkReturns(data, stored, booked); !check.ok()) {
        if (!check.overReturned.empty()) {
            messages().msgbox(QStringLiteral("S歸還數量超過未歸還數量:\n") + linesText(check.overReturned));
            data.select(kSlips);
            return;
        }
    }
    const bool isNew = pCondflag() == int(EditState::New);
    if (!takeNumber(*slips, *Fgetkey1->Text1)) return;
    if (isNew && !numbers().serial()) Fgetkey1->Text1->acceptField();
    // Number and date are read after takeNumber, which may have changed the number, and are then
    // copied into the lines.
    const db::Value number = slips->value("bkinno");
    const db::Value date = slips->value("datadate");
    for (lines->goTop(); !lines->eof(); lines->skip()) {
        lines->replace("bkinno", number);
        lines->replace("datadate", date);
        lines->replace("broutno", db::Value::character(lendingNumber()));
        // Lines that the cell cursor never reached may still have no key, so they get one before
        // they are written.
        if (lines->value("pkno").number() == text::Decimal()) lines->replace("pkno", db::Value::integer(Xbrowse1->newKey()));
    }
    // Declared outside the transaction block so that the lines it names can still be reported
    // after the rollback.
    BookingResult booking;
    bool ok = bool(data.begin());
    if (ok) {
        booking = rebookReturns(data, stored, booked);
        // The steps are joined with &&, so the first failure skips the rest, the commit included,
        // and the rollback undoes the bookings too. If begin itself fails, there is nothing to
        // roll back.
        ok = booking.ok() && bool(slips->tableUpdate(db::UpdateScope::CurrentRow, true)) &&
             bool(lines->tableUpdate(db::UpdateScope::AllRows, true)) && bool(data.commit());
        if (!ok) data.rollback();
    }
    if (!ok) {
        // The lending lines can have changed since the first check. In that case the slip stays in
        // entry with its input, and failed is not called.
        if (!booking.overReturned.empty()) {
            messages().msgbox(QStringLiteral("S歸還數量超過未歸還數量:\n") + linesText(booking.overReturned));
            data.select(kSlips);
            return;
        }
        failed(QStringLiteral("S存檔不成功,請重存!"));
        return;
    }
    showSlip(QString::fromStdString(number.text()));
    // The question to go on is asked for a new slip only; an edited one returns straight to
    // browsing. Yes starts the next slip once the toolbar is back in browse state.
    const bool goOn = isNew && messages().msgbox(QStringLiteral("Y存檔完成,是否繼續")) == core::Messages::kYes;
    backToBrowse(EditEvent::Save);
    if (goOn) Cmdmenu1->newAction();
    if (!remembered.empty() && !goOn) data.select(kSlips);
    refresh();
}

void bkin::removeSlip() {
    if (pCondflag() != int(EditState::Browse)) return;
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    if (!slips || !lines || slips->eof() || slips->count() == 0) return;
    if (messages().msgbox(QStringLiteral("Y確定刪除本筆資料")) != core::Messages::kYes) return;
    Cmdmenu1->enter(EditEvent::Delete);
    // Taken before the slip is deleted, because the booking step needs the number and the row will
    // be gone.
    const std::string number = storedNumber();
    // Looks one slip ahead to learn where to stand afterwards, then steps back onto the slip to
    // delete. Of A1, A2 and A3, deleting A2 shows A3, and deleting A3 shows A2.
    slips->skip(1);
    const bool wasLast = slips->eof();
    const std::string following = wasLast ? std::string() : slips->value("bkinno").text();
    slips->skip(-1);
    bool ok = bool(data.begin());
    if (ok) {
        // An empty list books nothing anew, so what this slip had returned is out on the lending
        // slip again. It runs while the stored lines are still in place, and shares the
        // transaction with both deletions.
        ok = rebookReturns(data, number, {}).ok() && bool(slips->deleteRecord()) &&
             bool(slips->tableUpdate(db::UpdateScope::CurrentRow, true)) && bool(lines->deleteWhere()) &&
             bool(lines->tableUpdate(db::UpdateScope::AllRows, true)) && bool(data.commit());
        if (!ok) data.rollback();
    }
    if (!ok) {
        failed(QStringLiteral("S存檔不成功,請重存!"));
        // failed has its own way of leaving the state, but the toolbar was put into Delete above
        // and must be told that this has ended.
        Cmdmenu1->enter(EditEvent::DeleteDone);
        return;
    }
    slips->requery();
    // If the following slip is no longer there after the requery, the last one is shown. The lines
    // are read again after this, for the slip that was settled on.
    if (wasLast || !slips->locate([&](const db::Cursor& row) { return row.value("bkinno").text() == following; }))
        slips->goBottom();
    lines->requery();
    lines->goTop();
    data.select(kSlips);
    refresh();
    if (wasLast) {
        Cmdmenu1->onoffpor({QStringLiteral("T1"), QStringLiteral("B1"), QStringLiteral("N0"), QStringLiteral("E0")});
    } else {
        Cmdmenu1->onoffpor({QStringLiteral("ALL")});
    }
    messages().msgbox(QStringLiteral("S刪除做業已完成!"));
    // Closes the Delete state entered above, after the message has been answered.
    Cmdmenu1->enter(EditEvent::DeleteDone);
}

}  // namespace orlex::tracking
