// Buttons, switches and the plain actions of the editing toolbar; Save, Delete and Undo
// are DocumentActions.
#include "framework/editing/cmdmenu.h"

#include <QHBoxLayout>
#include <QLineEdit>

#include "core/common/RightsGuard.h"
#include "framework/EntryLog.h"
#include "framework/editing/AdjustWindows.h"
#include "framework/editing/DocumentActions.h"
#include "framework/editing/fpointer.h"
#include "framework/stdforms.h"
#include "platform/ui/forms/KeyMap.h"

namespace orlex::framework {
namespace {

// Builds the toolbar's buttons from a caption table and carries each click through an action to a
// change of the form's edit state. The gated actions test the user's rights and then call a
// virtual step; Close and Undo skip the test. New, Search, Edit and Print set the form's mode
// flags, remember the current row and fire events, and the step that comes back decides which
// buttons and navigator controls are on. Save, Delete and Undo are handed to DocumentActions. The
// cursors are looked up through the form's session by the names in the toolbar's settings.
struct Caption {
    const char* chinese;
    const char* english;
    const char* tip;
    const char* englishTip;
    char key;
};

// In the order of the buttons on the toolbar.
constexpr Caption kCaptions[] = {
    {"新增", " New", "新增", "new data", 'A'},      {"查詢", "Read", "查詢", "Look for data", 'R'},
    {"修改", "Edit", "修改", "Edit data", 'E'},     {"刪除", " Del", "刪除", "delete data", 'D'},
    {"離開", "Quit", "離開", "Quit", 'C'},          {"存檔", "Save", "存檔", "Save data", 'S'},
    {"還原", "Undo", "放棄", "abort data", 'U'},    {"列印", "Print", "列印", "Print", 'P'},
    {"調整", "Modi", "劃面及報表調整功能", "Modify the layout", 'O'},
};

// Appends the access key behind a "\<" marker: " New" with key 'A' becomes " New\<A". Plain
// buttons pass this through KeyMap in the constructor, while gated ones receive it as it is.
QString designed(const Caption& c, bool english) {
    return QString::fromUtf8(english ? c.english : c.chinese) + QStringLiteral("\\<") + QLatin1Char(c.key);
}

}  // namespace

cmdmenu::cmdmenu(stdforms& form, QWidget* parent, const QString& name) : QWidget(parent), form_(form) {
    setObjectName(name);
    const bool english = form.english();
    // Two different numbers go in: position is the place in the user's rights, index the row of
    // kCaptions. Print has position 6 but index 7, so neither can be derived from the other.
    const auto gated = [&](int position, int index, const char* member) {
        auto* b = new GatedButton(form, position, designed(kCaptions[index], english), this);
        b->setObjectName(QLatin1String(member));
        b->setToolTip(QString::fromUtf8(english ? kCaptions[index].englishTip : kCaptions[index].tip));
        return b;
    };
    const auto plain = [&](int index, const char* member) {
        auto* b = new QPushButton(ui::KeyMap::accessKeyCaption(designed(kCaptions[index], english)), this);
        b->setObjectName(QLatin1String(member));
        b->setToolTip(QString::fromUtf8(english ? kCaptions[index].englishTip : kCaptions[index].tip));
        return b;
    };
    newbtn = gated(2, 0, "newbtn");
    seabtn = gated(3, 1, "seabtn");
    editbtn = gated(4, 2, "editbtn");
    delbtn = gated(5, 3, "delbtn");
    closebtn = plain(4, "closebtn");
    savebtn = plain(5, "savebtn");
    abortbtn = plain(6, "abortbtn");
    prnbtn = gated(6, 7, "prnbtn");
    showbtn = gated(7, 8, "showbtn");
    placeButtons();

    newbtn->onClick([this] { newAction(); });
    seabtn->onClick([this] { searchAction(); });
    editbtn->onClick([this] { editAction(); });
    delbtn->onClick([this] { deleteAction(); });
    connect(closebtn, &QPushButton::clicked, this, [this] { closeAction(); });
    connect(savebtn, &QPushButton::clicked, this, [this] { saveAction(); });
    connect(abortbtn, &QPushButton::clicked, this, [this] { undoAction(); });
    // Undo throws the fields' changes away, so a refused code does not hold it up.
    form.gate().letThrough(abortbtn);
    prnbtn->onClick([this] { printAction(); });
    showbtn->onClick([this] { adjustAction(); });

    // The mark is read once, while the toolbar is built; a later change shows only on a newly
    // built toolbar.
    if (form.state().getmark(111, 1) == QStringLiteral("1")) {
        showbtn->setEnabled(false);
        showbtn->hide();
    }
    browseButtons();
}

void cmdmenu::placeButtons() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The casts give the list one element type, without which the loop's braces would not compile.
    // The list order is the order on screen.
    for (QPushButton* b : {static_cast<QPushButton*>(newbtn), static_cast<QPushButton*>(seabtn),
                           static_cast<QPushButton*>(editbtn), static_cast<QPushButton*>(delbtn), closebtn, savebtn,
                           abortbtn, static_cast<QPushButton*>(prnbtn), static_cast<QPushButton*>(showbtn)})
        row->addWidget(b);
}

// ---- switches

void cmdmenu::setButton(QChar which, bool on) {
    switch (which.toUpper().unicode()) {
    case 'N': case '1': newbtn->setEnabled(on); break;
    case 'S': case '2': seabtn->setEnabled(on); break;
    case 'E': case '3': editbtn->setEnabled(on); break;
    case 'D': case '4': delbtn->setEnabled(on); break;
    case 'I': case '5': savebtn->setEnabled(on); break;
    case 'A': case '6': abortbtn->setEnabled(on); break;
    case 'P': case '7':
        prnbtn->setEnabled(on);
        showbtn->setEnabled(on);
        break;
    case 'C': case '8': closebtn->setEnabled(on); break;
    default: break;
    }
}

void cmdmenu::onoffcmd(const QStringList& codes) {
    // Only the first code is tested for "ALL"; codes after it are ignored. The nested call gets
    // the full browse list, whose first code is "N1", so it goes no deeper.
    if (!codes.isEmpty() && codes.first().trimmed().toUpper() == QStringLiteral("ALL")) {
        onoffcmd({QStringLiteral("N1"), QStringLiteral("S1"), QStringLiteral("E1"), QStringLiteral("D1"),
                  QStringLiteral("C1"), QStringLiteral("I0"), QStringLiteral("A0"), QStringLiteral("P1")});
        return;
    }
    for (const QString& code : codes) {
        if (code.isEmpty()) continue;
        // Only a '0' in second place switches off: "I0" disables Save, while "7" and "P1" both
        // enable Print and Adjust. Buttons without a code keep their state, and of two codes for
        // one button the later wins.
        setButton(code.at(0), code.size() < 2 || code.at(1) != QLatin1Char('0'));
    }
}

void cmdmenu::applyButtons(const ButtonSet& set) {
    // Turns each flag into the text form that onoffcmd reads, so false for Save gives "I0" and
    // both entrances share one mapping of letters to buttons.
    const auto code = [](char which, bool on) { return QString(QLatin1Char(which)) + QLatin1Char(on ? '1' : '0'); };
    onoffcmd({code('N', set.newButton), code('S', set.search), code('E', set.edit), code('D', set.remove),
              code('C', set.close), code('I', set.save), code('A', set.undo), code('P', set.printAdjust)});
}

void cmdmenu::showStep(const EditStep& step) {
    applyButtons(step.buttons);
    // Untouched must leave before the navigator is looked up, because the switch below knows only
    // all on or all off. A form whose ppointer names no fpointer simply skips it.
    if (step.navigator == NavigatorSwitch::Untouched) return;
    if (auto* navigator = qobject_cast<fpointer*>(form_.member(form_.ppointer)))
        navigator->setAllEnabled(step.navigator == NavigatorSwitch::AllOn);
}

bool cmdmenu::enter(EditEvent event) {
    // The state moves first and the buttons follow from the step returned. A refused event leaves
    // the buttons as they were.
    const auto step = form_.fire(event);
    if (step) showStep(*step);
    return step.has_value();
}

void cmdmenu::onoffpor(const QStringList& codes) {
    auto* navigator = qobject_cast<fpointer*>(form_.member(form_.ppointer));
    if (!navigator) return;
    if (!codes.isEmpty() && codes.first().trimmed().toUpper() == QStringLiteral("ALL")) {
        onoffpor({QStringLiteral("T1"), QStringLiteral("B1"), QStringLiteral("N1"), QStringLiteral("E1")});
        return;
    }
    for (const QString& code : codes) {
        if (code.isEmpty()) continue;
        const bool on = code.size() < 2 || code.at(1) != QLatin1Char('0');
        QPushButton* button = nullptr;
        switch (code.at(0).toUpper().unicode()) {
        case 'T': case '1': button = navigator->topbtn; break;
        case 'B': case '2': button = navigator->backbtn; break;
        case 'N': case '3': button = navigator->nextbtn; break;
        case 'E': case '4': button = navigator->endbtn; break;
        default: break;
        }
        if (!button) continue;
        button->setEnabled(on);
        // Switching on a single direction also enables browbtn, but switching one off leaves
        // browbtn alone: "T0" after "T1" disables only topbtn.
        if (on) navigator->browbtn->setEnabled(true);
    }
}

// ---- cursors

QStringList cmdmenu::detailAliases() const {
    // The list has ten entries in the order of the settings, with an unset setting as an empty
    // string, so a position in it still tells which setting it came from.
    return {pitemtable,  pitemtable2, pitemtable3, pitemtable4, pitemtable5,
            pitemtable6, pitemtable7, pitemtable8, pitemtable9, pitemtablea};
}

DocumentCursors cmdmenu::cursors() const {
    // Built afresh on each call, so a form that changes its table names or flags sees them used by
    // the next action.
    return DocumentCursors(form_.session(), ptablename, detailAliases(), potom, pviewdbf);
}

long cmdmenu::mainRecno() const {
    const db::Cursor* main = cursors().main();
    return main ? long(main->recno()) : 0;
}

QString cmdmenu::documentKey() const {
    // The box is found by its member path, not through pgetkey; a member that is missing or is no
    // QLineEdit gives an empty key.
    if (auto* box = qobject_cast<QLineEdit*>(form_.member(QStringLiteral("Fgetkey1.Text1")))) return box->text();
    return {};
}

void cmdmenu::focusKeyField() const {
    if (QWidget* target = form_.member(form_.pgetkey)) target->setFocus(Qt::OtherFocusReason);
}

void cmdmenu::focusFirstEntry() const {
    if (QWidget* target = form_.member(form_.pgetkey)) form_.focusFirstEntryFrom(target);
}

void cmdmenu::writeLog(const QString& action) const {
    EntryLog* log = form_.environment().entryLog;
    // Logging is optional: without an available log the action carries on and nothing is reported.
    if (!log || !log->available()) return;
    LogRecord record;
    record.program = form_.form1()->windowTitle();
    record.document = documentKey();
    record.action = action;
    log->write(record);
}

// ---- actions

void cmdmenu::newAction() {
    if (form_.allows(core::RightsGuard::kNew)) doNew();
}
void cmdmenu::searchAction() {
    if (form_.allows(core::RightsGuard::kSearch)) doSearch();
}
void cmdmenu::editAction() {
    if (form_.allows(core::RightsGuard::kEdit)) doEdit();
}
void cmdmenu::deleteAction() {
    if (form_.allows(core::RightsGuard::kDelete)) doDelete();
}
void cmdmenu::saveAction() {
    // Save has no fixed position. The state is read at the moment of the click, so one user may
    // store in one state and be refused in another.
    if (form_.allowsState(form_.pCondflag())) doSave();
}
void cmdmenu::printAction() {
    if (form_.allows(core::RightsGuard::kPrint)) doPrint();
}
void cmdmenu::adjustAction() {
    if (form_.allows(core::RightsGuard::kScreen)) doAdjust();
}

void cmdmenu::doNew() {
    form_.pnewflag = true;
    form_.pupdmode = true;
    // Must be read before appendBlank below, so that it holds the row that was current before New.
    form_.pnowpos = mainRecno();
    // Uses fire instead of enter, because enter would switch the buttons at once; here they wait
    // until the focus is moved and the blank row is shown.
    const auto step = form_.fire(EditEvent::New);
    // The key field takes the focus before the buttons that may hold it are switched off.
    focusKeyField();
    const DocumentCursors docs = cursors();
    if (db::Cursor* main = docs.main()) {
        form_.session().select(ptablename.toStdString());
        main->appendBlank();
    }
    docs.requeryDetails();
    // The refresh follows the append and the detail requery, so the fields are redrawn from the
    // new state of the cursors.
    form_.refresh();
    if (step) showStep(*step);
    focusFirstEntry();
}

void cmdmenu::doSearch() {
    form_.pnewflag = false;
    form_.pupdmode = false;
    form_.pnowpos = mainRecno();
    enter(EditEvent::Search);
    // The hook runs between the two events, so an override does its whole search before it
    // returns; SearchDone is fired straight afterwards.
    seekprg();
    enter(EditEvent::SearchDone);
}

void cmdmenu::doEdit() {
    const QString table = form_.peoffile.trimmed();
    // A table name of "@" skips the row count, and Edit then starts without asking whether there
    // is data.
    if (table != QStringLiteral("@")) {
        // Only a name of the form's design; quoted as an identifier all the same.
        QString quoted = table;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const auto rows = form_.session().queryValue("SELECT count(*) FROM \"" + quoted.toLower().toStdString() + "\"");
        // A count that could not be read is treated like zero. The return comes before any flag or
        // event, so the form stays in the state it was in.
        if (!rows || rows->number().toLongLong() == 0) {
            form_.messages().msgbox(QStringLiteral("S 無資料可修改，請點選新增功能"));
            return;
        }
    }
    form_.pnewflag = false;
    form_.pupdmode = true;
    form_.pnowpos = mainRecno();
    const auto step = form_.fire(EditEvent::Edit);
    focusKeyField();
    form_.refresh();
    if (step) showStep(*step);
    // Qt moves the focus away from a widget that gets disabled, so the key field is focused again
    // once the refresh and the button switching are over.
    focusKeyField();
}

// These three build a DocumentActions on this toolbar for the one call, so nothing held in that
// object lasts from one action to the next.
void cmdmenu::doDelete() { DocumentActions(*this).remove(); }
void cmdmenu::doSave() { DocumentActions(*this).save(); }
void cmdmenu::undoAction() { DocumentActions(*this).undo(); }

void cmdmenu::closeAction() {
    // Logged before the release, because the record takes its window title and document key from
    // the form.
    writeLog(QStringLiteral("closebtn"));
    form_.release();
}

void cmdmenu::doPrint() {
    form_.pnewflag = false;
    form_.pupdmode = false;
    form_.pnowpos = mainRecno();
    // Print brackets its hook the same way as Search: printprg runs in the state entered here, and
    // PrintDone follows when it returns.
    enter(EditEvent::Print);
    printprg();
    enter(EditEvent::PrintDone);
}

void cmdmenu::doAdjust() { AdjustWindows::openFor(adjustWindows, form_); }

}  // namespace orlex::framework
