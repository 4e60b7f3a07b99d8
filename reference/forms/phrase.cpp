// The phrase form's controls, line serials and save.
#include "reference/forms/phrase.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/text/DateFunctions.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::reference {

namespace {

// These are the view names and also the aliases that cursor() looks up. The control sources below
// spell phmst_v out, so a rename has to cover them as well.
constexpr const char* kGroups = "phmst_v";
constexpr const char* kLines = "phrase_v";

// The lines grid: a copied line takes the next serial, whatever its source carried.
class PhraseLines : public framework::xbrowse {
public:
    PhraseLines(phrase& form, QWidget* parent) : xbrowse(form, parent), form_(form) {}
    // The base call settles the current line first; giveSerial works on whatever line the cursor
    // is on.
    void enterGrid(bool toRememberedCell = true) override {
        xbrowse::enterGrid(toRememberedCell);
        form_.giveSerial();
    }
    // An inserted line is the current line: it is visited.
    void insertRow() override {
        xbrowse::insertRow();
        form_.giveSerial();
    }
    void copyRow() override {
        xbrowse::copyRow();
        db::Cursor* lines = cursor();
        if (!lines || lines->count() == 0) return;
        lines->goBottom();
        lines->replace("pkno", db::Value::integer(0));
        form_.giveSerial();
    }

private:
    phrase& form_;
};

// New fills the date; Save drops blank lines and names the group in every line.
class PhraseToolbar : public framework::cmdmenu {
public:
    PhraseToolbar(phrase& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    // The base call comes first so that the date goes into the new group record and not the one
    // shown before.
    void doNew() override {
        cmdmenu::doNew();
        form_.fillToday();
    }
    void doSave() override {
        db::DataSession& data = form_.session();
        db::Cursor* groups = data.cursor(kGroups);
        db::Cursor* lines = data.cursor(kLines);
        if (groups && lines) {
            // The name is taken from the edit box and written to the group and its lines alike, so
            // that they stay linked under one key.
            const db::Value group = db::Value::character(form_.Fgetkey1->Text1->text().toStdString());
            groups->replace("phmstno", group);
            // After a deletion the scan starts again at the top, since the cursor no longer stands
            // on a usable line. With A, blank, C it stamps A, deletes the blank, stamps A again
            // and then C. It ends because a deleted line is not visited again; writing the same
            // name twice does no harm.
            for (lines->goTop(); !lines->eof();) {
                if (lines->value("phrasename").text().empty()) {
                    lines->deleteRecord();
                    lines->goTop();
                    continue;
                }
                lines->replace("phmstno", group);
                lines->skip();
            }
        }
        // The base save has to follow the scan, so that what it stores already has the group name
        // and no blank lines.
        cmdmenu::doSave();
        if (lines) lines->goTop();
        form_.refresh();
    }

private:
    phrase& form_;
};

}  // namespace

// A private session keeps the views, their buffers and the selection apart from those of the
// caller.
phrase::phrase(const framework::FormEnvironment& environment)
    : stdforms(environment, QStringLiteral("phrase"), SessionKind::Private) {}

// Opens both views before any control is bound to them, then builds the head fields, the lines
// grid and the bottom bar.
void phrase::createMembers() {
    db::DataSession& data = session();
    if (db::Cursor* groups = data.openView(kGroups)) {
        // The group is edited one record at a time, so row buffering is enough; the lines use
        // table buffering because several of them can be changed before one save.
        groups->setBuffering(db::Buffering::OptimisticRow);
        groups->goTop();
    }
    if (db::Cursor* lines = data.openView(kLines)) lines->setBuffering(db::Buffering::OptimisticTable);
    // Opening the lines view may have moved the selection, so the group view is selected
    // explicitly.
    data.select(kGroups);
    form1()->setWindowTitle(QStringLiteral("片語資料建立系統"));

    auto* layout = new QVBoxLayout(form1());
    auto* head = new QGridLayout;
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("標題"));
    Fgetkey1->Text1->setMainKey(true);
    Fgetkey1->Text1->pshowform.clear();  // no pick list: F2 does nothing
    Fgetkey1->Text1->pshowselect = QStringLiteral("phmst");
    Fgetkey1->Text1->pshowkey = QStringLiteral("phmstno");
    Fgetkey1->Text1->setSource(QStringLiteral("phmst_v.phmstno"));
    Getkey1 = new framework::getkey(*this, form1());
    Getkey1->Label1->setText(QStringLiteral("建檔日期"));
    Getkey1->Text1->setSource(QStringLiteral("phmst_v.datadate"));
    // Routes the date box's events through eventFilter, which fills an empty date on entry.
    Getkey1->Text1->installEventFilter(this);
    Calendar1 = new framework::scmdbtn(form1(), QStringLiteral("Calendar1"), QStringLiteral("..."));
    Calendar1->setToolTip(english() ? QStringLiteral("Calendar") : QStringLiteral("萬年曆"));
    connect(Calendar1, &QPushButton::clicked, this, &phrase::pickDate);
    Note1 = new framework::slabel(form1());
    Note1->setText(QStringLiteral("{(共用片語)為保留字}"));
    head->addWidget(Fgetkey1, 0, 0);
    head->addWidget(Note1, 0, 1);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Getkey1, 1);
    dateRow->addWidget(Calendar1);
    head->addLayout(dateRow, 1, 0);
    layout->addLayout(head);

    // The member has the base type, but the object is a PhraseLines, so entering, inserting and
    // copying run the overrides that give serials.
    Xbrowse1 = new PhraseLines(*this, form1());
    Xbrowse1->pbrowselect = QString::fromLatin1(kLines);
    Xbrowse1->pbrowmark = QStringLiteral("110");
    Xbrowse1->bind({{QStringLiteral("phrasename"), QStringLiteral("片   語  內  容")},
                    {QStringLiteral("phraseno"), QStringLiteral("說明/代號")},
                    {QStringLiteral("pkno"), QStringLiteral("序  號")}});
    // A line is visited when the grid moves onto it (entering, inserting and copying included).
    Xbrowse1->onCellChanged = [this](int, int) { giveSerial(); };
    layout->addWidget(Xbrowse1, 1);

    // The toolbar and the record pointer below are given the same group view, line view and key; a
    // change to one belongs in the other.
    Cmdmenu1 = new PhraseToolbar(*this, form1());
    Cmdmenu1->ptablename = QString::fromLatin1(kGroups);
    Cmdmenu1->pitemtable = QString::fromLatin1(kLines);
    Cmdmenu1->potom = true;
    Cmdmenu1->pviewdbf = true;
    Cmdmenu1->pmainfield = QStringLiteral("phmstno");
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* hidden : {static_cast<QWidget*>(Cmdmenu1->seabtn), static_cast<QWidget*>(Cmdmenu1->prnbtn),
                            static_cast<QWidget*>(Cmdmenu1->showbtn)})
        hidden->hide();
    Fpointer1 = new framework::fpointer(*this, form1());
    Fpointer1->ptablename = QString::fromLatin1(kGroups);
    Fpointer1->pmainkey = QStringLiteral("phmstno");
    Fpointer1->potom = true;
    Fpointer1->pviewdbf = true;
    Fpointer1->pitemtable = QString::fromLatin1(kLines);
    Fhelp1 = new framework::fhelp(*this, form1());
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    layout->addLayout(bottom);
}

// Safe to call repeatedly: a line that already has a serial is left as it is, which also stops a
// nested call that refresh might cause. The counter lives in the group record and only goes up.
// With imaxno 7 the line gets 8 and imaxno becomes 8; if that line is deleted, the next one gets
// 9.
void phrase::giveSerial() {
    const int state = pCondflag();
    if (state != int(framework::EditState::New) && state != int(framework::EditState::Edit)) return;
    db::DataSession& data = session();
    db::Cursor* groups = data.cursor(kGroups);
    db::Cursor* lines = data.cursor(kLines);
    // With no current line there is nothing to number, as in an empty grid or past either end.
    if (!groups || !lines || lines->eof() || lines->bof() || lines->count() == 0) return;
    if (lines->value("pkno").integerValue() != 0) return;
    const std::int32_t next = groups->value("imaxno").integerValue() + 1;
    lines->replace("pkno", db::Value::integer(next));
    groups->replace("imaxno", db::Value::integer(next));
    refresh();
}

// Overwrites whatever date is there, so a caller that wants to keep one checks first, as
// eventFilter does. The date is the program's own _xtoday, not the system clock.
void phrase::fillToday() {
    if (db::Cursor* groups = session().cursor(kGroups)) {
        groups->replace("datadate", db::Value::date(state()._xtoday));
        refresh();
    }
}

bool phrase::eventFilter(QObject* watched, QEvent* event) {
    // Entering an empty creation date in New or Edit fills today.
    if (watched == Getkey1->Text1 && event->type() == QEvent::FocusIn && Getkey1->Text1->entryAllowed() &&
        Getkey1->Text1->valueEmpty())
        fillToday();
    // The event is passed on in every case, so the box still handles its focus normally.
    return stdforms::eventFilter(watched, event);
}

void phrase::pickDate() {
    const int state = pCondflag();
    // The button can be clicked in other states as well; there the click has no effect.
    if (state != int(framework::EditState::New) && state != int(framework::EditState::Edit)) return;
    const auto* dialogs = environment().ui.dialogs;
    db::Cursor* groups = session().cursor(kGroups);
    if (!dialogs || !dialogs->calendar || !groups) return;
    const text::Date current = groups->value("datadate").dateValue();
    // An empty creation date opens the calendar at the system's current day.
    const QDate start = current.isEmpty() ? QDate::currentDate() : QDate(current.year(), current.month(), current.day());
    const QDate chosen = dialogs->calendar->pickDate(start);
    // Closing the calendar without a choice gives an invalid date, and the stored one stays.
    if (!chosen.isValid()) return;
    if (const auto date = text::Date::make(chosen.year(), chosen.month(), chosen.day())) {
        groups->replace("datadate", db::Value::date(*date));
        refresh();
    }
}

}  // namespace orlex::reference
