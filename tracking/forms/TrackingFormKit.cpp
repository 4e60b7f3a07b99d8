// The shared pieces of the tracking slip forms.
#include "tracking/forms/TrackingFormKit.h"

#include "framework/editing/xbrowse.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/common/AppState.h"
#include "framework/DialogWindow.h"
#include "framework/FieldControl.h"
#include "framework/LookupColumn.h"
#include "framework/PickListTable.h"
#include "platform/db/DataSession.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/KeyMap.h"
#include "register/forms/asetsfmt.h"
#include "tracking/forms/TrackingLists.h"

namespace orlex::tracking {

// Gives the slip forms their common parts: building bound boxes and the slip page, guarding the
// number box, running the query and browse windows, and reading single values. The functions work
// on the form's session and AppState, where the query windows leave their answers. The number
// pick, the asset query, the search and the lookups remember the selected alias and select it
// again, so a caller's work area survives them. Search and Browse both end in showSlipWithLines(),
// while inEntryState() decides whether entry-only steps may run.
QLineEdit* shownBox(QWidget* parent, int width, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (!name.isEmpty()) box->setObjectName(name);
    // Measured in digits: width 12 gives twelve times the advance of "9" in the box's font. It is
    // a minimum, so the layout may stretch the box.
    box->setMinimumWidth(QFontMetrics(box->font()).horizontalAdvance(QLatin1Char('9')) * width);
    return box;
}

framework::fgetkey* codeField(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                              const QString& source, const QString& list, const QString& table, const QString& key) {
    auto* field = new framework::fgetkey(form, parent, name);
    field->Label1->setText(caption);
    field->Text1->pshowform = list;
    field->Text1->pshowselect = table;
    field->Text1->pshowkey = key;
    field->Text1->pshoworder = QString();
    field->Text1->setSource(source);
    return field;
}

bool inEntryState(const framework::stdforms& form) {
    const int s = form.pCondflag();
    return s == int(framework::EditState::New) || s == int(framework::EditState::Edit);
}

namespace {

// F2 and a double click on a number box that takes no typing.
class NumberPick : public QObject {
public:
    // The box is the filter's parent, so the filter is deleted with it; the form has to outlive
    // both.
    NumberPick(framework::stdforms& form, framework::CodeBox* box, std::function<void(const QString&)> show)
        : QObject(box), form_(form), box_(box), show_(std::move(show)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        // While the box takes typing, every event goes on to the box's own handling.
        if (!box_->isReadOnly()) return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Keys other than the pick key pass on; the pick key is consumed, so the box does not
            // act on it a second time.
            if (ui::KeyMap::actionFor(key->key(), key->modifiers()).action != ui::KeyMap::Action::Pick) return false;
            pick();
            return true;
        }
        case QEvent::MouseButtonPress:
            // The focus goes through the form's gate, and the press is then still handed to the
            // box.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) form_.gate().moveFocus(box_, Qt::MouseFocusReason);
            return false;
        case QEvent::MouseButtonDblClick:
            pick();
            return true;
        default: return false;
        }
    }

private:
    void pick() {
        db::DataSession& data = form_.session();
        const std::string remembered = data.selectedAlias();
        const QString chosen = framework::PickListTable::openForCode(
            form_, {box_->pshowform, box_->text(), box_->pshowrow, box_->pshowcol, &form_, {}});
        // Put back before show_ runs, so the form's own step starts from the work area it had.
        if (!remembered.empty()) data.select(remembered);
        // Outside browse state the choice is dropped, because showing another slip would move off
        // the row being entered.
        if (chosen != ui::noShow() && form_.pCondflag() == int(framework::EditState::Browse) && show_) show_(chosen);
        box_->setFocus(Qt::OtherFocusReason);
    }

    framework::stdforms& form_;
    framework::CodeBox* box_;
    std::function<void(const QString&)> show_;
};

}  // namespace

void numberField(framework::stdforms& form, framework::fgetkey& field, bool serial,
                 std::function<void(const QString&)> show) {
    framework::CodeBox* box = field.Text1;
    // Captured by value because this runs again on later state changes, after numberField() has
    // returned. The serial mode is therefore the one given at the call.
    const auto apply = [box, serial] {
        if (serial) box->setReadOnly(true);
        // Click focus lets the mouse reach a read-only box while Tab passes it by. A box that
        // takes typing keeps the policy the form gave it.
        if (box->isReadOnly()) box->setFocusPolicy(Qt::ClickFocus);
    };
    apply();
    // The form gives every field its entry state first, then says the state changed.
    QObject::connect(&form, &framework::stdforms::stateChanged, box, apply);
    // Leaving a previewed number must not check it: another workstation may have taken it
    // meanwhile, and the save takes a number of its own.
    if (serial) form.gate().unguard(box);
    // Installed in both modes, as the filter checks for read-only at each event.
    box->installEventFilter(new NumberPick(form, box, std::move(show)));
}

void tabOrder(std::initializer_list<QWidget*> fields) {
    // Qt leaves a widget that takes no focus out of setTabOrder, and fields take none
    // outside the edit states: the chain is laid with each field reachable for the moment.
    QList<Qt::FocusPolicy> policies;
    // Name each field once: a second mention would save the temporary StrongFocus as its policy
    // and leave it set.
    for (QWidget* field : fields) {
        policies.append(field->focusPolicy());
        field->setFocusPolicy(Qt::StrongFocus);
    }
    QWidget* previous = nullptr;
    for (QWidget* field : fields) {
        // Fields A, B and C give the pairs A-B and B-C; a single field gives none.
        if (previous) QWidget::setTabOrder(previous, field);
        previous = field;
    }
    int n = 0;
    // Policies are matched by position, so this loop has to run in the order in which they were
    // saved.
    for (QWidget* field : fields) field->setFocusPolicy(policies.at(n++));
}

namespace {

// The asset number chosen in the asset query window; empty when none was.
QString askAsset(framework::stdforms& form) {
    const std::string remembered = form.session().selectedAlias();
    // Set beforehand so that a window closed without an answer reads as nothing chosen.
    form.state().cAstno = QStringLiteral("NOSHOW");
    // A copy, so pointing it at this form's session leaves the form's own environment as it was.
    framework::FormEnvironment own = form.environment();
    own.session = &form.session();
    assets::asetsfmt::ask(own);
    if (!remembered.empty()) form.session().select(remembered);
    const QString chosen = form.state().cAstno.trimmed();
    return chosen == QStringLiteral("NOSHOW") ? QString() : chosen;
}

}  // namespace

void queryAssetInto(framework::stdforms& form, QLineEdit* box) {
    if (!inEntryState(form)) return;
    if (const QString chosen = askAsset(form); !chosen.isEmpty()) box->setText(chosen);
    // The focus goes to the box even when nothing was chosen.
    form.gate().moveFocus(box);
}

bool queryAssetIntoCell(framework::stdforms& form, framework::xbrowse& grid, int row, int column) {
    if (!inEntryState(form)) return false;
    const QString chosen = askAsset(form);
    // The model counts from 0, so row 3, column 1 becomes index (2, 0). The result is also false
    // when the model refuses the value.
    return !chosen.isEmpty() && grid.model()->setPicked(grid.model()->index(row - 1, column - 1), chosen);
}

void locateOrFirst(db::Cursor& cursor, const std::string& field, const QString& key) {
    // Only trailing blanks are dropped, here and in the row's value: "A12" finds "A12   " but not
    // " A12".
    const std::string wanted = text::rtrim(key.toStdString());
    // An empty key skips the search, so it never stops on a row with a blank number.
    if (wanted.empty() || !cursor.locate([&](const db::Cursor& row) { return text::rtrim(row.value(field).text()) == wanted; }))
        cursor.goTop();
}

void showSlipWithLines(framework::stdforms& form, const char* slipsAlias, const char* linesAlias,
                       const std::string& numberField, const QString& number) {
    db::DataSession& data = form.session();
    db::Cursor* slips = data.cursor(slipsAlias);
    if (!slips) return;
    // Requeried before the search, so that a slip saved since the last query can be found.
    slips->requery();
    locateOrFirst(*slips, numberField, number);
    if (db::Cursor* lines = data.cursor(linesAlias)) {
        lines->requery();
        lines->goTop();
    }
    // The slips are selected last, whatever the calls above selected, so the refresh starts from
    // them.
    data.select(slipsAlias);
    form.refresh();
}

QVBoxLayout* openSlipPage(framework::stdforms& form, const char* slipsAlias, const char* linesAlias, const QString& title,
                          const std::function<void(QWidget* parent, QGridLayout& grid)>& header,
                          std::initializer_list<const char*> alsoOpen) {
    db::DataSession& data = form.session();
    // One slip is edited at a time, so its view buffers a row; a slip's lines are changed
    // together, so theirs buffers the whole table.
    if (db::Cursor* slips = data.openView(slipsAlias)) {
        slips->setBuffering(db::Buffering::OptimisticRow);
        slips->goTop();
    }
    if (db::Cursor* lines = data.openView(linesAlias)) lines->setBuffering(db::Buffering::OptimisticTable);
    for (const char* table : alsoOpen) data.use(table);
    // Selected after all the opening, so the page starts on the slips whatever alsoOpen held.
    data.select(slipsAlias);
    form.form1()->setWindowTitle(title);
    QWidget* parent = form.form1();
    // Built on the form's page, which owns it; the caller adds to the returned layout but must not
    // delete it.
    auto* layout = new QVBoxLayout(parent);
    auto* grid = new QGridLayout;
    header(parent, *grid);
    layout->addLayout(grid);
    return layout;
}

framework::textget* headerMemo(framework::stdforms& form, QWidget* parent, QGridLayout& grid, int row, const QString& name,
                               const QString& caption, const QString& source) {
    grid.addWidget(new QLabel(caption, parent), row, 0, Qt::AlignTop);
    auto* memo = new framework::textget(form, parent, name);
    memo->setSource(source);
    // Two text lines plus 8 pixels for the frame: a line spacing of 16 gives 40.
    memo->setMaximumHeight(memo->fontMetrics().lineSpacing() * 2 + 8);
    // The memo covers grid columns 1 to 5 beside its caption in column 0.
    grid.addWidget(memo, row, 1, 1, 5);
    return memo;
}

framework::GridColumn lineColumn(const char* field, const char16_t* header) {
    return framework::GridColumn{QString::fromLatin1(field), QString::fromUtf16(header)};
}

framework::GridColumn assetColumn(db::DataSession& session, const char16_t* header, const char* field) {
    return framework::lookupColumn(session, QString::fromUtf16(header), QStringLiteral("astno"), QStringLiteral("asset"),
                                   QStringLiteral("astno"), QString::fromLatin1(field));
}

void assetCodeColumn(framework::xbrowse& grid, int column) {
    grid.setCodeColumn(column, QStringLiteral("seekasset"), {QStringLiteral("asset"), QStringLiteral("astno"), QStringLiteral("assetn")});
}

void showSavedSlip(framework::stdforms& form, const char* slipsAlias, const char* linesAlias) {
    // Still in an entry state means the save did not go through; the user's rows are then left as
    // they stand.
    if (inEntryState(form)) return;
    if (db::Cursor* lines = form.session().cursor(linesAlias)) lines->goTop();
    form.session().select(slipsAlias);
    form.refresh();
}

void browseSlipThrough(framework::stdforms& form, framework::fpointer& navigator, const QString& listForm,
                       const char* slipsAlias, const char* linesAlias, const std::string& numberField) {
    framework::fpointer::Browse how;
    how.listForm = listForm;
    how.sql = browseSql(how.listForm);
    how.types = browseTypes(how.listForm);
    how.onlyWhenChosen = true;
    how.requeryMain = true;
    const QString chosen = navigator.browse(how);
    // A blank number has to stop here, because showSlipWithLines() would answer it with the first
    // slip.
    if (!chosen.trimmed().isEmpty()) showSlipWithLines(form, slipsAlias, linesAlias, numberField, chosen);
}

void searchSlipThrough(framework::stdforms& form, const QString& queryWindow, const char* slipsAlias,
                       const char* linesAlias, const std::string& numberField) {
    if (form.pCondflag() != int(framework::EditState::Browse)) return;
    // Cleared so that an earlier answer is not shown again as this window's.
    form.state().cTradeno.clear();
    const std::string remembered = form.session().selectedAlias();
    framework::openDialog(form, queryWindow);
    if (!remembered.empty()) form.session().select(remembered);
    // Comparing the start allows for trailing blanks after the word. An empty answer is not caught
    // here and shows the first slip.
    if (form.state().cTradeno.startsWith(QStringLiteral("NOSHOW"))) return;
    showSlipWithLines(form, slipsAlias, linesAlias, numberField, form.state().cTradeno);
}

db::Value lookupValue(db::DataSession& session, const char* sql, const std::string& key) {
    const std::string trimmed = text::rtrim(key);
    // A blank key gives null without running the query.
    if (trimmed.empty()) return db::Value::null();
    const std::string remembered = session.selectedAlias();
    db::Params p;
    p.set("k", db::Value::character(trimmed));
    const auto v = session.queryValue(sql, p);
    if (!remembered.empty()) session.select(remembered);
    // No row and a null field both come back as null, so a caller cannot tell them apart.
    return v ? *v : db::Value::null();
}

std::string lookupText(db::DataSession& session, const char* sql, const std::string& key) {
    // A blank key, no row and a null value all give "".
    const db::Value v = lookupValue(session, sql, key);
    return v.isNull() ? std::string() : text::rtrim(v.text());
}

namespace {

class TodayOnEntry : public QObject {
public:
    TodayOnEntry(framework::stdforms& form, QLineEdit* box, std::string alias, std::string field)
        : QObject(box), form_(form), alias_(std::move(alias)), field_(std::move(field)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every path returns false, so the box still gets its focus event and can be typed in as
        // usual.
        if (event->type() != QEvent::FocusIn || !inEntryState(form_)) return false;
        db::Cursor* rows = form_.session().cursor(alias_);
        // The row decides, not the box's text: a date already there is kept, and with no current
        // row nothing is written.
        if (!rows || rows->eof() || !rows->value(field_).dateValue().isEmpty()) return false;
        rows->replace(field_, db::Value::date(form_.state()._xtoday));
        // Writing to the row does not redraw the box, so a bound control is refreshed to show the
        // date.
        if (auto* control = dynamic_cast<framework::FieldControl*>(watched)) control->refresh();
        return false;
    }

private:
    framework::stdforms& form_;
    std::string alias_, field_;
};

}  // namespace

void todayWhenEnteredEmpty(framework::stdforms& form, QLineEdit* box, const std::string& alias, const std::string& field) {
    box->installEventFilter(new TodayOnEntry(form, box, alias, field));
}

void setAmountMask(framework::stdforms& form) {
    const QString decimals = form.state().getmark(201, 1);
    form.state().cAmodec = decimals;
    form.state().cAmopic = QString::fromStdString(text::getimk(14, decimals.toStdString()));
}

void acceptEntries(framework::stdforms& form, const framework::FieldControl* except) {
    // Reads in what each box still shows, even if the focus has not left it. The exception is
    // matched by address, so null leaves none out.
    for (framework::FieldControl* f : form.fields())
        if (f->entryAllowed() && f != except) f->acceptField();
}

// The mask is 14 characters long in each case: "2" gives eleven 9s, a point and two 9s. Only "0"
// drops the point; a blank setting keeps it, after thirteen 9s.
QString decimalsMask(const QString& decimals) {
    const QString d = decimals.trimmed();
    if (d == QStringLiteral("0")) return QString(14, QLatin1Char('9'));
    // The clamp leaves at least one 9 before the point: "15" counts as 12. Text that is no number
    // reads as 0 and gives the same mask as a blank.
    const int n = d.isEmpty() ? 0 : std::clamp(d.toInt(), 0, 12);
    return QString(13 - n, QLatin1Char('9')) + QLatin1Char('.') + QString(n, QLatin1Char('9'));
}

}  // namespace orlex::tracking
