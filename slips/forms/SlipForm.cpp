// The slip windows' shared controls and save ending.
#include "slips/forms/SlipForm.h"

#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QEvent>
#include <algorithm>

#include "core/common/DocumentNumbers.h"
#include "core/common/TableHelpers.h"
#include "framework/DialogWindow.h"
#include "framework/editing/xbrowse.h"
#include "framework/scmdbtn.h"
#include "platform/db/Cursor.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/ui/forms/DialogServices.h"
#include "register/forms/asetsfmt.h"
#include "slips/SlipMessages.h"
#include "slips/SlipSaver.h"

namespace orlex::slips {

using framework::EditEvent;
using framework::EditState;

namespace {

// New, Save, Delete, Search and Print are the slip's own steps.
class SlipToolbar : public framework::cmdmenu {
public:
    SlipToolbar(SlipForm& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    // The base step must run first: newSlip fills the row only once the form is in the New state.
    void doNew() override {
        cmdmenu::doNew();
        form_.newSlip();
    }
    void doSave() override { form_.save(); }
    void doDelete() override { form_.removeSlip(); }
    void seekprg() override { form_.search(); }
    void printprg() override { form_.print(); }
    // The way to the base delete for SlipForm::removeSlip. Calling doDelete there would come
    // straight back to removeSlip through the override above.
    void baseDelete() { cmdmenu::doDelete(); }

private:
    SlipForm& form_;
};

}  // namespace

SlipForm::SlipForm(const framework::FormEnvironment& environment, const QString& name, const SlipKind& kind, const QString& main,
                   SlipSatellites satellites)
    : stdforms(environment, name, SessionKind::Private), kind_(kind), main_(main), satellites_(std::move(satellites)) {}

// Defined here, where the types held by tables_ and documents_ are complete, as destroying a
// unique_ptr needs.
SlipForm::~SlipForm() = default;

// An empty `lines` means a slip of one row. The name is kept in lines_, which later decides
// whether standOn, heldSlip, removeWith and revertHeld touch a line cursor at all. Those steps and
// finishSave also use the controls made here, so a window calls this while it is being built.
void SlipForm::placeToolbar(QLayout& layout, const QString& lines) {
    lines_ = lines;
    QWidget* p = form1();
    const bool withLines = !lines.isEmpty();
    Cmdmenu1 = new SlipToolbar(*this, p);
    Cmdmenu1->ptablename = main_;
    Cmdmenu1->pitemtable = lines;
    Cmdmenu1->potom = withLines;
    Cmdmenu1->pviewdbf = withLines;
    Fpointer1 = new framework::fpointer(*this, p);
    Fpointer1->ptablename = main_;
    Fpointer1->pmainkey = QStringLiteral("tradeno");
    Fpointer1->pitemtable = lines;
    Fpointer1->potom = withLines;
    Fpointer1->pviewdbf = withLines;
    Fpointer1->browseAction = [this] { browse(); };
    Fhelp1 = new framework::fhelp(*this, p);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdmenu1);
    bottom->addStretch();
    bottom->addWidget(Fpointer1);
    bottom->addWidget(Fhelp1);
    if (auto* box = qobject_cast<QBoxLayout*>(&layout)) box->addLayout(bottom);
    // Names are not bound to a field, so they are worked out again after each refresh of the form.
    connect(this, &stdforms::refreshed, this, &SlipForm::refreshNames);
}

// Row buffering holds the edits of the current slip back from the table, so revertHeld can drop
// them.
void SlipForm::openSlipTable(const char* table, const char* tag) {
    db::DataSession& data = session();
    if (db::Cursor* slips = data.use(table)) {
        slips->setBuffering(db::Buffering::OptimisticRow);
        slips->setOrder(tag);
        slips->goTop();
    }
    data.select(table);
}

// For slips with lines. The header is buffered by row and the lines as a whole table, since many
// lines may be changed before one save.
void SlipForm::openDocumentViews(const char* main, const char* lines) {
    db::DataSession& data = session();
    if (db::Cursor* slips = data.openView(main)) {
        slips->setBuffering(db::Buffering::OptimisticRow);
        slips->goTop();
    }
    if (db::Cursor* rows = data.openView(lines)) {
        rows->setBuffering(db::Buffering::OptimisticTable);
        // Passes each change of a line to lineWritten, with the model row and the field's name in
        // lower case. Only the top left cell of the changed range is looked at.
        connect(rows, &QAbstractItemModel::dataChanged, this, [this, rows](const QModelIndex& from, const QModelIndex&) {
            // writingLines stops the handler from answering its own writes: lineWritten may fill
            // other fields of the line, which signals dataChanged again. Outside New and Edit, as
            // when the view is requeried, nothing is passed on.
            if (writingLines || !entering() || !from.isValid() || from.column() < 0 || from.column() >= int(rows->fields().size()))
                return;
            writingLines = true;
            // The cursor is moved to the changed row first, so that lineWritten reads and writes
            // that line and not the one that was current.
            if (rows->currentModelRow() != from.row()) rows->goModelRow(from.row());
            lineWritten(from.row(), QString::fromStdString(db::lowerName(rows->fields()[std::size_t(from.column())].name)));
            writingLines = false;
        });
    }
    data.select(main);
}

// assetColumn counts from 1; eventFilter takes one off to compare it with the model's column.
void SlipForm::watchLines(framework::xbrowse* grid, int assetColumn) {
    lineGrid_ = grid;
    assetColumn_ = assetColumn;
    grid->onCellChanged = [this, grid](int row, int column) {
        // A line gets its number when its column 1 is changed, and only while line_no is still
        // zero; a number already there is kept.
        if (!entering() || column != 1) return;
        db::Cursor* lines = grid->cursor();
        if (!lines || lines->eof() || !lines->value("line_no").number().isZero()) return;
        // Keeps the dataChanged handler from treating the numbering as an entry by the user.
        writingLines = true;
        lines->replace("line_no", db::Value::numeric(text::Decimal(row)));
        writingLines = false;
    };
    // An item view's context menu events arrive at its viewport, so the filter sits there and not
    // on the grid.
    grid->Grid1->viewport()->installEventFilter(this);
}

QWidget* SlipForm::besides(QWidget* field, QWidget* box) {
    auto* holder = new QWidget(form1());
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(field, 1);
    line->addWidget(box);
    return holder;
}

// Does nothing unless the base New has put the form into the New state. The new row gets today's
// date and, in serial mode, the number a save would take now.
void SlipForm::newSlip() {
    db::Cursor* main = session().cursor(main_.toStdString());
    if (!main || pCondflag() != int(EditState::New)) return;
    const bool serial = numbering().serial();
    if (serial) main->replace("tradeno", db::Value::character(previewNumber().toStdString()));
    main->replace("datadate", db::Value::date(state()._xtoday));
    refresh();
    // The serial number is not typed, so entry starts at the first field after it.
    if (serial && firstField) firstField->setFocus(Qt::OtherFocusReason);
}

// The cast holds because placeToolbar makes Cmdmenu1 a SlipToolbar.
void SlipForm::removeSlip() { static_cast<SlipToolbar*>(Cmdmenu1)->baseDelete(); }

// Reads the slips again and moves to the one with this number, or to the first when the number is
// blank or no longer there. The lines are requeried only after the header stands on its row, and
// the header's alias is selected again before the refresh.
void SlipForm::standOn(const QString& tradeno) {
    db::Cursor* main = session().cursor(main_.toStdString());
    if (!main) return;
    session().select(main_.toStdString());
    // A table cursor is refreshed and a view is queried again, so that rows just written by a save
    // show up.
    if (main->kind() == db::Cursor::Kind::Table) main->refresh();
    else main->requery();
    const std::string wanted = tradeno.trimmed().toStdString();
    if (wanted.empty() || !main->locate([&](const db::Cursor& row) { return row.value("tradeno").text() == wanted; }))
        main->goTop();
    if (!lines_.isEmpty())
        if (db::Cursor* lines = session().cursor(lines_.toStdString())) {
            lines->requery();
            lines->goTop();
        }
    session().select(main_.toStdString());
    refresh();
}

void SlipForm::search() {
    // Cleared first, so a number left from an earlier search or print is not taken for an answer.
    // If the query window sets none, standOn goes to the first slip.
    state().cTradeno.clear();
    openSatellite(satellites_.query);
    standOn(state().cTradeno);
}

void SlipForm::print() {
    db::Cursor* main = session().cursor(main_.toStdString());
    // The print window gets the current slip through the shared state; with no slip to stand on,
    // it gets a blank number.
    state().cTradeno = main && !main->eof() ? QString::fromStdString(main->value("tradeno").text()) : QString();
    openSatellite(satellites_.print);
    session().select(main_.toStdString());
    refresh();
}

void SlipForm::browseRows(std::string sql, std::vector<db::FieldDef> types) {
    state().cTradeno.clear();
    // Openings go through openSatellite even when the window is not there, because that shows the
    // message. The form then stays on its slip.
    if (satelliteAvailable && !satelliteAvailable(satellites_.browse)) {
        openSatellite(satellites_.browse);
        return;
    }
    framework::fpointer::Browse how;
    how.listForm = satellites_.browse;
    how.sql = std::move(sql);
    how.types = std::move(types);
    // Only a slip with lines has its header in a view, which has to be queried again.
    how.requeryMain = !lines_.isEmpty();
    standOn(Fpointer1->browse(how));
}

// The number helper is built over the table helper, so the two are made in this order.
// previewNumber uses documents_ and can only be called after this.
void SlipForm::load() {
    stdforms::load();
    const QString decimals = state().getmark(201, 1);
    state().cAmodec = decimals;
    state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
    state().cTradeno.clear();
    tables_ = std::make_unique<core::TableHelpers>(state(), messages(), session());
    documents_ = std::make_unique<core::DocumentNumbers>(*tables_, messages(), session());
}

bool SlipForm::entering() const {
    const int s = pCondflag();
    return s == int(EditState::New) || s == int(EditState::Edit);
}

// A saver is made for this one call, so the preview follows the numbering settings as they are
// now.
QString SlipForm::previewNumber() const {
    return QString::fromStdString(SlipSaver(session(), *documents_, kind_, numbering()).preview());
}

QString SlipForm::openSatellite(const QString& name, const QString& start) {
    // An unset satelliteAvailable means that each window may be opened. A refused one answers like
    // a window that was never shown.
    if (satelliteAvailable && !satelliteAvailable(name)) {
        messages().msgbox(QStringLiteral("S此功能尚未提供"));
        return ui::noShow();
    }
    // The window may select another alias; the form's own is put back so that later steps work on
    // the right cursor.
    const std::string remembered = session().selectedAlias();
    const QString answer = framework::openDialog(*this, name, start);
    if (!remembered.empty()) session().select(remembered);
    return answer;
}

// Shows the texts in order and returns the answer to the last one, or 0 when there are none.
int SlipForm::show(const std::vector<std::string>& texts) {
    int answer = 0;
    for (const std::string& t : texts) answer = messages().msgbox(QString::fromStdString(t));
    return answer;
}

framework::getkey* SlipForm::entry(QWidget* parent, const QString& name, const QString& caption, const QString& alias,
                                   const char* field) {
    auto* box = new framework::getkey(*this, parent, name);
    box->Label1->setText(caption);
    // The source has the form alias.field; enterDate and the calendar button take it apart again
    // through the field's binding.
    box->Text1->setSource(alias + QLatin1Char('.') + QLatin1String(field));
    return box;
}

// An entry field that only displays: it can neither be typed in nor reached by focus.
framework::getkey* SlipForm::shown(QWidget* parent, const QString& name, const QString& caption, const QString& alias,
                                   const char* field) {
    framework::getkey* box = entry(parent, name, caption, alias, field);
    box->Text1->setEntryRule(framework::EntryRule::Always);
    box->Text1->setReadOnly(true);
    box->Text1->setFocusPolicy(Qt::NoFocus);
    return box;
}

framework::fgetkey* SlipForm::code(QWidget* parent, const QString& name, const QString& caption, const QString& alias,
                                   const char* field, const char* pick, const char* table, const char* key) {
    auto* box = new framework::fgetkey(*this, parent, name);
    box->Label1->setText(caption);
    box->Text1->pshowform = QLatin1String(pick);
    box->Text1->pshowselect = QLatin1String(table);
    box->Text1->pshowkey = QLatin1String(key);
    box->Text1->setSource(alias + QLatin1Char('.') + QLatin1String(field));
    return box;
}

// The box keeps its value function in names_, so refreshNames and followName can fill it again.
// The width is given in digits of the box's font.
QLineEdit* SlipForm::nameBox(QWidget* parent, const QString& name, const std::function<QString()>& value, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('9')) * width);
    names_.emplace_back(box, value);
    return box;
}

void SlipForm::followName(framework::fgetkey* from, QLineEdit* box) {
    // The handler already there is kept and run first, so several boxes can follow one code field.
    // Replacing it would cut off those attached before.
    const auto previous = from->Text1->afterAccept;
    from->Text1->afterAccept = [this, previous, box] {
        if (previous) previous();
        for (const auto& [target, value] : names_)
            if (target == box) box->setText(value());
    };
}

void SlipForm::refreshNames() {
    for (const auto& [box, value] : names_) box->setText(value());
}

// Table, key and name field are joined into the SQL as they come, so they must be names fixed in
// the code; the code itself goes in as a parameter. A blank code returns without a query, and an
// unknown one gives an empty name.
QString SlipForm::nameOf(const char* table, const char* key, const char* nameField, const QString& code) const {
    const std::string wanted = code.trimmed().toStdString();
    if (wanted.empty()) return {};
    db::Params p;
    p.set("code", db::Value::character(wanted));
    const std::string remembered = session().selectedAlias();
    const auto v = session().queryValue(std::string("SELECT ") + nameField + " FROM " + table + " WHERE " + key + " = :code LIMIT 1", p);
    if (!remembered.empty()) session().select(remembered);
    return v ? QString::fromStdString(v->text()) : QString();
}

void SlipForm::enterDate(framework::getkey* date) {
    if (!entering()) return;
    const framework::FieldBinding& binding = date->Text1->binding();
    db::Cursor* c = session().cursor(binding.alias().toStdString());
    if (!c || c->eof()) return;
    // Only an empty date is filled with today; one that was typed or stored is left alone.
    if (!c->value(binding.fieldName().toStdString()).dateValue().isEmpty()) return;
    c->replace(binding.fieldName().toStdString(), db::Value::date(state()._xtoday));
    date->Text1->refresh();
}

QPushButton* SlipForm::calendarButton(QWidget* parent, framework::getkey* date) {
    // The filter lets eventFilter see the focus arrive, which fills an empty date even when the
    // button is not used.
    date->Text1->installEventFilter(this);
    dates_.push_back(date);
    auto* button = new framework::scmdbtn(parent, date->objectName() + QStringLiteral("Calendar"), QStringLiteral("..."));
    button->setToolTip(QStringLiteral("萬年曆"));
    button->setMaximumWidth(28);
    connect(button, &QPushButton::clicked, this, [this, date] {
        if (!entering()) return;
        // Fills an empty date first, so the calendar opens on today rather than on no date. The
        // value is therefore read from the cursor only after this.
        enterDate(date);
        const auto* dialogs = environment().ui.dialogs;
        if (!dialogs || !dialogs->calendar) return;
        const framework::FieldBinding& binding = date->Text1->binding();
        db::Cursor* c = session().cursor(binding.alias().toStdString());
        if (!c || c->eof()) return;
        const text::Date current = c->value(binding.fieldName().toStdString()).dateValue();
        const std::string remembered = session().selectedAlias();
        const QDate picked = dialogs->calendar->pickDate(QDate(current.year(), current.month(), current.day()));
        if (!remembered.empty()) session().select(remembered);
        // Closing the calendar without a choice leaves the date as it was.
        if (!picked.isValid()) return;
        if (const auto chosen = text::Date::make(picked.year(), picked.month(), picked.day())) {
            c->replace(binding.fieldName().toStdString(), db::Value::date(*chosen));
            date->Text1->refresh();
        }
    });
    return button;
}

bool SlipForm::eventFilter(QObject* watched, QEvent* event) {
    if (lineGrid_ && watched == lineGrid_->Grid1->viewport() && event->type() == QEvent::ContextMenu && entering()) {
        const QModelIndex at = lineGrid_->Grid1->indexAt(static_cast<QContextMenuEvent*>(event)->pos());
        // With assetColumn_ 2, for example, the match is model column 1. A right click elsewhere
        // in the grid goes on to the base class.
        if (at.isValid() && at.column() == assetColumn_ - 1) {
            lineGrid_->Grid1->setCurrentIndex(at);
            queryAsset([this, at](const QString& astno) { lineGrid_->model()->setPicked(at, astno); });
            // The event is used up here, so no context menu opens over the cell.
            return true;
        }
    }
    // Entering a date field fills it when empty. The event is not consumed, so the field still
    // gets its focus.
    if (event->type() == QEvent::FocusIn)
        for (framework::getkey* date : dates_)
            if (watched == date->Text1) enterDate(date);
    return stdforms::eventFilter(watched, event);
}

QPushButton* SlipForm::assetQueryButton(QWidget* parent, const std::function<void(const QString& astno)>& chosen) {
    auto* button = new framework::scmdbtn(parent, QStringLiteral("Assetquery"), QStringLiteral("..."));
    button->setToolTip(QStringLiteral("按此鈕可查詢資產資料"));
    button->setMaximumWidth(28);
    // Starts disabled and follows the form's state, so it can be pressed only in New and Edit. The
    // button is the context of that connection, which ends when the button is destroyed.
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, chosen] { queryAsset(chosen); });
    connect(this, &stdforms::stateChanged, button, [this, button](int) { button->setEnabled(entering()); });
    return button;
}

void SlipForm::queryAsset(const std::function<void(const QString& astno)>& chosen) {
    if (!entering()) return;
    // The marker is set before the query and compared after it: if it is still there, no asset was
    // picked and `chosen` is not called. A plain empty text could not be told from an answer.
    state().cAstno = ui::noShow();
    framework::FormEnvironment own = environment();
    // The asset window works in this form's session, which is why the selected alias is remembered
    // and restored around it.
    own.session = &session();
    const std::string remembered = session().selectedAlias();
    assets::asetsfmt::ask(own);
    if (!remembered.empty()) session().select(remembered);
    if (state().cAstno != ui::noShow()) chosen(state().cAstno.trimmed());
}

// Copies the slip out of the buffered cursors for the saver. Without a current header row it
// returns an empty slip, with only isNew set.
SlipForm::Held SlipForm::heldSlip() const {
    Held held;
    held.isNew = pCondflag() == int(EditState::New);
    db::Cursor* main = session().cursor(main_.toStdString());
    if (!main || main->eof()) return held;
    held.slip.header = main->scatter();
    // The number as it was before editing, so the saver finds the stored slip even when the user
    // has typed a new number over it.
    if (!held.isNew) held.stored = main->oldValue("tradeno").text();
    // A serial is taken by the save; the preview is only shown.
    if (held.isNew && numbering().serial()) held.slip.header.set("tradeno", db::Value::character(""));
    if (lines_.isEmpty()) return held;
    if (db::Cursor* lines = session().cursor(lines_.toStdString())) {
        // The walk moves the line cursor, so its place is noted and restored by going to the top
        // and skipping that many rows. From position 3 it returns with goTop and skip(3).
        const long at = lines->position();
        for (lines->goTop(); !lines->eof(); lines->skip())
            if (!lines->isDeleted()) held.slip.lines.push_back(lines->scatter());
        lines->goTop();
        if (at > 0) lines->skip(at);
    }
    session().select(main_.toStdString());
    return held;
}

// Works only in Browse, on a real row, and after the user agrees. The kind's own delete comes in
// as a callback; this part handles the question, the messages and where the form stands
// afterwards.
void SlipForm::removeWith(const std::function<SlipResult(const std::string& tradeno)>& remove) {
    if (pCondflag() != int(EditState::Browse)) return;
    db::Cursor* main = session().cursor(main_.toStdString());
    if (!main || main->eof() || main->count() == 0) return;
    if (messages().msgbox(QString::fromUtf8(messages::kDeleteQuestion.data(), qsizetype(messages::kDeleteQuestion.size()))) !=
        core::Messages::kYes)
        return;
    // Number and position are taken before the delete, since the cursor is read again afterwards
    // and the row may be gone.
    const std::string number = main->value("tradeno").text();
    const long position = main->position();
    const SlipResult result = remove(number);
    show(result.messages);
    session().select(main_.toStdString());
    if (main->kind() == db::Cursor::Kind::Table) main->refresh();
    else main->requery();
    main->goTop();
    // The slip after the deleted one moves into its place: after deleting position 2 of 5,
    // skipping 2 from the top lands on the former position 3. When the last slip was deleted this
    // runs past the end, so the form goes to the new last one, as it also does after a delete that
    // was not done.
    if (result.done()) main->skip(std::max(0L, position));
    if (!result.done() || main->eof()) main->goBottom();
    if (!lines_.isEmpty())
        if (db::Cursor* lines = session().cursor(lines_.toStdString())) {
            lines->requery();
            lines->goTop();
        }
    session().select(main_.toStdString());
    const long at = main->position();
    const long total = main->count();
    // Sets the pointer buttons by place: 0 for at most one slip, 1 on the first, 2 on the last, 3
    // in between. Positions count from 0, so the last is total - 1.
    Fpointer1->onoffbtn(total <= 1 ? 0 : at <= 0 ? 1 : at == total - 1 ? 2 : 3);
    refresh();
}

// Drops the edits still held in the buffers, lines before header, without writing them.
void SlipForm::revertHeld() {
    if (!lines_.isEmpty())
        if (db::Cursor* lines = session().cursor(lines_.toStdString())) lines->tableRevert();
    if (db::Cursor* main = session().cursor(main_.toStdString())) main->tableRevert();
}

// Runs after the saver. `revert` drops what the window holds in its buffers; each way out leaves
// the form in an edit state that fits the status.
void SlipForm::finishSave(const SlipResult& result, bool isNew, const std::function<void()>& revert) {
    show(result.messages);
    // The entries and the edit state stay, so the user can correct the slip and save again.
    if (result.status == SlipStatus::Refused) return;
    if (result.status == SlipStatus::Failed) {
        // The setting at 64 chooses what a failed save does: "0" drops the entries and goes to the
        // last slip, anything else keeps them and reports SaveFailed to the toolbar.
        if (state().getmark(64, 1) == QStringLiteral("0")) {
            revert();
            standOn(QString());
            if (db::Cursor* main = session().cursor(main_.toStdString())) main->goBottom();
            pnewflag = false;
            pupdmode = false;
            Cmdmenu1->enter(EditEvent::SaveAbandoned);
            refresh();
        } else {
            Cmdmenu1->enter(EditEvent::SaveFailed);
        }
        return;
    }
    // The saver has written the rows itself, so the buffered copies are dropped before standOn
    // reads the stored slip. Its number comes from the result, since a serial may differ from the
    // one previewed.
    revert();
    standOn(QString::fromStdString(result.tradeno));
    pnewflag = false;
    pupdmode = false;
    Cmdmenu1->enter(EditEvent::Save);
    refresh();
    // Asked only after a new slip, when the form already stands on the saved one; Yes starts the
    // next.
    if (isNew && messages().msgbox(QString::fromUtf8(messages::kSaveContinue.data(), qsizetype(messages::kSaveContinue.size()))) ==
                     core::Messages::kYes)
        Cmdmenu1->newAction();
}

}  // namespace orlex::slips
