// The posting slip's controls and its steps over the posting rules.
#include "depreciation/forms/asdep.h"

#include <QDate>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/DocumentNumbers.h"
#include "core/common/TableHelpers.h"
#include "depreciation/forms/MasterRow.h"
#include "depreciation/forms/asdepsfmt.h"
#include "depreciation/forms/pasdepf.h"
#include "depreciation/posting/MonthCode.h"
#include "depreciation/posting/PostingFetch.h"
#include "framework/editing/CalendarPick.h"
#include "framework/editing/DocumentBar.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/DialogServices.h"

namespace orlex::depreciation {

namespace {

// These aliases name the form's two cursors, the slip header and its lines. They also prefix the
// field sources, as in asdep_v.tradeno. The SQL in this form names the tables themselves, such as
// asdep.
constexpr const char* kSlips = "asdep_v";
constexpr const char* kLines = "asdpitem_v";

using framework::EditEvent;
using framework::EditState;

db::Value chars(const std::string& t) { return db::Value::character(t); }
db::Value amount(text::Decimal d) { return db::Value::numeric(d); }

// Passes the toolbar's actions on to the form, which does the work and checks its own state first.
class SlipToolbar : public framework::cmdmenu {
public:
    SlipToolbar(asdep& form, QWidget* parent) : cmdmenu(form, parent), form_(form) {}
    void doNew() override {
        // The base step has to run first, since `startSlip` does nothing unless the form is
        // already in the New state.
        cmdmenu::doNew();
        form_.startSlip();
    }
    void doSave() override { form_.save(); }
    void doDelete() override { form_.removeSlip(); }
    void doSearch() override { form_.search(); }
    void doPrint() override { form_.print(); }

private:
    asdep& form_;
};

// Binds the box to a field of the slip cursor, so what is accepted in it lands in that cursor's
// row and `heldHeader` can read it from there.
framework::getkey* field(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                         const char* source) {
    auto* box = new framework::getkey(form, parent, name);
    box->Label1->setText(caption);
    box->Text1->setSource(QString::fromLatin1(kSlips) + QLatin1Char('.') + QLatin1String(source));
    return box;
}

// Like `field`, with a pick list added: `pick` names the list window, while `table` and `key` say
// where the code is looked up.
framework::fgetkey* codeField(framework::stdforms& form, QWidget* parent, const QString& name, const QString& caption,
                              const char* source, const QString& pick, const QString& table, const QString& key) {
    auto* box = new framework::fgetkey(form, parent, name);
    box->Label1->setText(caption);
    box->Text1->pshowform = pick;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->setByteWidth(10);
    box->Text1->setSource(QString::fromLatin1(kSlips) + QLatin1Char('.') + QLatin1String(source));
    return box;
}

// Takes no focus, so tabbing passes it by; `showNames` fills it.
QLineEdit* nameBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

// The session is private to this form, so its cursors and selected alias are its own.
asdep::asdep(const framework::FormEnvironment& environment, const framework::PrintSetterServices& print)
    : stdforms(environment, QStringLiteral("asdep"), SessionKind::Private), print_(print) {}

asdep::~asdep() = default;

void asdep::load() {
    stdforms::load();
    // The table helpers come before the document numbers, which are handed `*tables_`, and both
    // need the session, so they are built after the base load.
    tables_ = std::make_unique<core::TableHelpers>(state(), messages(), session());
    documents_ = std::make_unique<core::DocumentNumbers>(*tables_, messages(), session());
}

void asdep::createMembers() {
    // Text that is not a number counts as 0, and the clamp keeps the result within 0 to 4, so a
    // setting of 7 gives 4 decimals. The count and the mask made from it are shared through the
    // application state.
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    state().cAmodec = QString::number(decimals);
    state().cAmopic = QString::fromStdString(text::getpiccomma(13, decimals));
    db::DataSession& data = session();
    if (db::Cursor* slips = data.openView(kSlips)) {
        // The header is buffered by row and the lines by table, so many changed lines can be held
        // at once. `save` discards both buffers after `savePosting` has stored the values read
        // from them.
        slips->setBuffering(db::Buffering::OptimisticRow);
        slips->goTop();
    }
    if (db::Cursor* lines = data.openView(kLines)) lines->setBuffering(db::Buffering::OptimisticTable);
    data.select(kSlips);
    form1()->setWindowTitle(QStringLiteral("提列折舊管理系統"));

    QWidget* parent = form1();
    auto* layout = new QVBoxLayout(parent);
    auto* head = new QGridLayout;
    // The click handler copies the `box` pointer, so each field must be created before its
    // calendar button. `fieldName` is kept as a bare pointer, which holds because the callers pass
    // literals.
    const auto calendar = [&](const QString& name, framework::getkey* box, const char* fieldName) {
        auto* b = new framework::scmdbtn(parent, name, QStringLiteral("..."));
        b->setToolTip(QStringLiteral("萬年曆"));
        b->setMaximumWidth(28);
        connect(b, &QPushButton::clicked, this, [this, box, fieldName] { pickDate(box, fieldName); });
        return b;
    };
    Fgetkey1 = codeField(*this, parent, QStringLiteral("Fgetkey1"), QStringLiteral("提列單號"), "tradeno",
                         QStringLiteral("seekasdep"), QStringLiteral("asdep"), QStringLiteral("tradeno"));
    Fgetkey1->Text1->setMainKey(true);
    Getkey1 = field(*this, parent, QStringLiteral("Getkey1"), QStringLiteral("處理日期"), "datadate");
    // The filter fills an empty date when the field gets the focus; once a date is accepted,
    // `dateLeft` derives the month from it.
    Getkey1->Text1->installEventFilter(this);
    Getkey1->Text1->afterAccept = [this] { dateLeft(); };
    Calendar1 = calendar(QStringLiteral("Calendar1"), Getkey1, "datadate");
    Getkey2 = field(*this, parent, QStringLiteral("Getkey2"), QStringLiteral("提列月份"), "monthno");
    // The month is filled in on entering the field and turned into the period on leaving it, both
    // through `eventFilter`.
    Getkey2->Text1->installEventFilter(this);
    Getkey2->Text1->setByteWidth(6);
    Getkey3 = field(*this, parent, QStringLiteral("Getkey3"), QStringLiteral("攤提期間  從"), "bdate");
    Calendar2 = calendar(QStringLiteral("Calendar2"), Getkey3, "bdate");
    Getkey4 = field(*this, parent, QStringLiteral("Getkey4"), QStringLiteral("至"), "edate");
    Calendar3 = calendar(QStringLiteral("Calendar3"), Getkey4, "edate");
    Fgetkey2 = codeField(*this, parent, QStringLiteral("Fgetkey2"), QStringLiteral("所屬部門"), "deptno", QStringLiteral("seekdept"),
                         QStringLiteral("dept"), QStringLiteral("deptno"));
    Fgetkey2->Text1->afterAccept = [this] { showNames(); };
    Deptname = nameBox(parent);
    Fgetkey3 = codeField(*this, parent, QStringLiteral("Fgetkey3"), QStringLiteral("資產類別"), "kindno",
                         QStringLiteral("seekastkind"), QStringLiteral("astkind"), QStringLiteral("kindno"));
    Fgetkey3->Text1->afterAccept = [this] { showNames(); };
    Kindname = nameBox(parent);
    Getkey5 = field(*this, parent, QStringLiteral("Getkey5"), QStringLiteral("備註"), "remark");
    Generate = new framework::scmdbtn(parent, QStringLiteral("Command1"), QStringLiteral("產生提列"));
    connect(Generate, &QPushButton::clicked, this, &asdep::generate);

    head->addWidget(Fgetkey1, 0, 0);
    head->addWidget(Getkey1, 0, 1);
    head->addWidget(Calendar1, 0, 2);
    head->addWidget(Getkey2, 0, 3);
    head->addWidget(Getkey3, 1, 0, 1, 2);
    head->addWidget(Calendar2, 1, 2);
    head->addWidget(Getkey4, 1, 3);
    head->addWidget(Calendar3, 1, 4);
    head->addWidget(Fgetkey2, 2, 0);
    head->addWidget(Deptname, 2, 1);
    head->addWidget(Fgetkey3, 2, 3);
    head->addWidget(Kindname, 2, 4);
    head->addWidget(Getkey5, 3, 0, 1, 4);
    head->addWidget(Generate, 3, 4);
    layout->addLayout(head);

    Xbrowse1 = new framework::xbrowse(*this, parent, QStringLiteral("Xbrowse1"));
    Xbrowse1->pbrowselect = QString::fromLatin1(kLines);
    Xbrowse1->pallowaddrows = false;
    Xbrowse1->pbrowmark = QStringLiteral("0000000001");
    framework::GridColumn tick{QStringLiteral("depmark"), QStringLiteral("提列")};
    tick.checkBox = true;
    Xbrowse1->bind({{QStringLiteral("line_no"), QStringLiteral("項次")},
                    {QStringLiteral("astno"), QStringLiteral("資產編號")},
                    {QStringLiteral("secno"), QStringLiteral("期別")},
                    {QStringLiteral("astname"), QStringLiteral("資產名稱")},
                    {QStringLiteral("unit"), QStringLiteral("單位")},
                    {QStringLiteral("totcost"), QStringLiteral("資產成本")},
                    {QStringLiteral("restcost"), QStringLiteral("預留殘值")},
                    {QStringLiteral("accdep"), QStringLiteral("累計折舊")},
                    {QStringLiteral("depcost"), QStringLiteral("本期提列")},
                    tick});
    // Counted from one, columns 6 to 9 are totcost, restcost, accdep and depcost. Adding or moving
    // a column in the list above means adjusting this range.
    for (int column = 6; column <= 9; ++column) Xbrowse1->setAmountMask(column);
    layout->addWidget(Xbrowse1, 1);

    Cmdmenu1 = new SlipToolbar(*this, parent);
    Cmdmenu1->adjustWindows = print_.adjustWindows;
    // The bar is told the header alias, its key field and the line alias; its browse action comes
    // back to `browse`.
    const framework::DocumentBar bar = framework::placeDocumentBar(
        *this, *layout, Cmdmenu1, {QString::fromLatin1(kSlips), QStringLiteral("tradeno"), QString::fromLatin1(kLines)},
        [this] { browse(); });
    Fpointer1 = bar.navigator;
    Fhelp1 = bar.help;
    // Names are looked up again on every refresh, so moving to another slip does not leave the
    // previous slip's names standing.
    connect(this, &stdforms::refreshed, this, &asdep::showNames);
}

// The gate for everything that changes a slip: the date and month defaults, the calendar,
// `generate` and `save` do nothing outside New and Edit.
bool asdep::entryState() const {
    const int s = pCondflag();
    return s == int(EditState::New) || s == int(EditState::Edit);
}

// When this holds, numbers are drawn from the counter and the number field is disabled on a new
// slip; with any other setting the user types the number.
bool asdep::serialNumbers() const { return state().getmark(310, 1) == QStringLiteral("0"); }
// The same setting orders the dates in the browse list. Here it decides how month codes are
// written and read, so both directions must use this one answer.
bool asdep::rocYear() const { return state().getmark(31, 1) == QStringLiteral("0"); }

PostingSettings asdep::postingSettings() const { return PostingSettings{state().getmark(312, 1) == QStringLiteral("1")}; }

// Brings what is still only in the boxes into the cursor before `generate` or `save` reads it. The
// slip number is left out, as are fields that do not allow entry.
void asdep::commitFields() {
    for (framework::FieldControl* f : fields()) {
        if (f->entryAllowed() && f != Fgetkey1->Text1) f->acceptField();
    }
}

void asdep::showNames() {
    // Table and field names are joined into the SQL and must stay literals, as in the two calls
    // below; the code typed by the user goes in as a parameter. A blank code gives an empty name
    // without a query.
    const auto name = [this](const char* table, const char* key, const char* nameField, const QString& code) {
        const std::string c = text::rtrim(code.toStdString());
        if (c.empty()) return QString();
        db::Params p;
        p.set("code", chars(c));
        // The query may change the selected alias, so the earlier one is put back; this runs on
        // every refresh and must not disturb the caller's selection.
        const std::string remembered = session().selectedAlias();
        const auto v = session().queryValue(std::string("SELECT ") + nameField + " FROM " + table + " WHERE " + key +
                                                " = :code LIMIT 1",
                                            p);
        if (!remembered.empty()) session().select(remembered);
        // A code without a row shows an empty name and raises no message.
        return v ? QString::fromStdString(v->text()) : QString();
    };
    Deptname->setText(name("dept", "deptno", "deptname", Fgetkey2->Text1->text()));
    Kindname->setText(name("astkind", "kindno", "kindname", Fgetkey3->Text1->text()));
}

// Prepares the row of a new slip: no lines, and a number shown at once when numbers are drawn by
// the system.
void asdep::startSlip() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || pCondflag() != int(EditState::New)) return;
    // A number kept from an earlier save that failed must not pass to this slip.
    takenNumber_.clear();
    putLines({});
    const bool serial = serialNumbers();
    Fgetkey1->setEnabled(!serial);
    if (serial) {
        // This number is for display and is not kept in `takenNumber_`. `save` asks again, with
        // "1" as the last argument, and overwrites it, so the stored number can differ from the
        // one first shown.
        const core::DocumentNumbers::Number n =
            documents_->getbotno(QStringLiteral("asseqno"), QStringLiteral("asdepno"), state().getmark(311, 1), QStringLiteral("0"));
        if (n.outcome.ok()) slips->replace("tradeno", chars(n.number.toStdString()));
    }
    session().select(kSlips);
    refresh();
    (serial ? Getkey1->Text1 : static_cast<QWidget*>(Fgetkey1->Text1))->setFocus(Qt::OtherFocusReason);
}

// Runs before the field's own handling and always passes the event on, so these steps never hold
// back the focus. The null checks matter because Getkey1 gets its filter before Getkey2 exists.
bool asdep::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && entryState()) {
        if (Getkey2 && watched == Getkey2->Text1) monthEntered();
        if (Getkey1 && watched == Getkey1->Text1) dateEntered();
    }
    if (event->type() == QEvent::FocusOut && entryState() && Getkey2 && watched == Getkey2->Text1) monthLeft();
    return stdforms::eventFilter(watched, event);
}

// Offers the current month, but only in an empty field, so a month already entered is kept.
void asdep::monthEntered() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !text::rtrim(slips->value("monthno").text()).empty()) return;
    slips->replace("monthno", chars(monthCodeOf(state()._xtoday, rocYear())));
    Getkey2->Text1->refresh();
}

void asdep::monthLeft() {
    // The filter sees the focus leave before the field does, so the text must be accepted here or
    // the cursor would still hold the old code.
    Getkey2->Text1->acceptField();
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips) return;
    const std::string code = text::rtrim(slips->value("monthno").text());
    if (code.empty()) return;
    const std::optional<MonthPeriod> period = periodOfMonthCode(code, rocYear());
    // A code that cannot be read brings a message and leaves the period's dates as they were.
    if (!period) {
        messages().msgbox(QStringLiteral("S 提列月份格式輸入錯誤，請確認"));
        return;
    }
    // The dates are set each time the month field is left, even with an unchanged code, so a
    // period typed by hand is replaced when the user passes through the month again.
    slips->replace("bdate", db::Value::date(period->first));
    slips->replace("edate", db::Value::date(period->last));
    Getkey3->Text1->refresh();
    Getkey4->Text1->refresh();
}

// Offers today's date under the same rule as the month: only when the field is empty.
void asdep::dateEntered() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !slips->value("datadate").dateValue().isEmpty()) return;
    slips->replace("datadate", db::Value::date(state()._xtoday));
    Getkey1->Text1->refresh();
}

// Derives the month from the date only while the month is blank. The period is not set here; it
// follows when the month field is left.
void asdep::dateLeft() {
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !entryState()) return;
    const text::Date date = slips->value("datadate").dateValue();
    if (date.isEmpty() || !text::rtrim(slips->value("monthno").text()).empty()) return;
    slips->replace("monthno", chars(monthCodeOf(date, rocYear())));
    Getkey2->Text1->refresh();
}

void asdep::pickDate(framework::getkey* box, const std::string& fieldName) {
    if (!entryState()) return;
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || !box) return;
    // A date picked for Getkey1 must lead to the same month default as a typed one, so `dateLeft`
    // is called here. The period's two dates need no such step.
    if (framework::pickDateInto(*this, *slips, fieldName, *box->Text1) && box == Getkey1) dateLeft();
}

// Reads the buffered row, unsaved changes included. Without a current row it returns an empty
// header, which `generate` turns away for its missing end date.
PostingHeader asdep::heldHeader() const {
    PostingHeader h;
    const db::Cursor* s = session().cursor(kSlips);
    if (!s || s->eof()) return h;
    h.tradeno = s->value("tradeno").text();
    h.datadate = s->value("datadate").dateValue();
    h.bdate = s->value("bdate").dateValue();
    h.edate = s->value("edate").dateValue();
    h.kindno = s->value("kindno").text();
    h.deptno = s->value("deptno").text();
    h.remark = s->value("remark").text();
    h.monthno = s->value("monthno").text();
    return h;
}

// Copies the lines in cursor order, skipping deleted rows, and returns to the row the user was on.
// If no row was current, the cursor stays at the end.
std::vector<PostingLine> asdep::heldLines() const {
    std::vector<PostingLine> lines;
    db::Cursor* c = session().cursor(kLines);
    if (!c) return lines;
    const long keep = c->recno();
    for (c->goTop(); !c->eof(); c->skip()) {
        if (c->isDeleted()) continue;
        PostingLine line;
        line.line_no = c->value("line_no").number();
        line.astno = c->value("astno").text();
        line.secno = c->value("secno").number();
        line.astname = c->value("astname").text();
        line.unit = c->value("unit").text();
        line.totcost = c->value("totcost").number();
        line.restcost = c->value("restcost").number();
        line.accdep = c->value("accdep").number();
        line.depcost = c->value("depcost").number();
        line.depmark = int(c->value("depmark").number().toLongLong());
        lines.push_back(std::move(line));
    }
    if (keep > 0) c->goRecord(keep);
    return lines;
}

// Replaces all lines in the buffer; nothing is stored until `save`. An empty list just clears the
// grid.
void asdep::putLines(const std::vector<PostingLine>& lines) {
    db::Cursor* c = session().cursor(kLines);
    if (!c) return;
    // Starting again from the top after each deletion relies on deleted rows dropping out of the
    // cursor; if they stayed visible, the loop would not end.
    for (c->goTop(); !c->eof(); c->goTop()) c->deleteRecord();
    for (const PostingLine& line : lines) {
        c->appendBlank();
        c->replace("line_no", amount(line.line_no));
        c->replace("astno", chars(line.astno));
        c->replace("secno", amount(line.secno));
        c->replace("astname", chars(line.astname));
        c->replace("unit", chars(line.unit));
        c->replace("totcost", amount(line.totcost));
        c->replace("restcost", amount(line.restcost));
        c->replace("accdep", amount(line.accdep));
        c->replace("depcost", amount(line.depcost));
        c->replace("depmark", amount(text::Decimal(line.depmark)));
    }
    c->goTop();
    // Appending works on the line cursor, so the slip cursor is made current again for the
    // callers.
    session().select(kSlips);
}

// Fetches the lines that match the header's period, department and kind, and puts them in place of
// the held ones. Each early return leaves the held lines untouched.
void asdep::generate() {
    if (!entryState()) return;
    commitFields();
    const PostingHeader header = heldHeader();
    if (header.edate.isEmpty()) {
        messages().msgbox(QStringLiteral("s請輸入攤提期間"));
        return;
    }
    const std::vector<PostingLine> held = heldLines();
    // Only the first line is looked at: if it is blank, the held lines are taken as filler and
    // replaced without asking.
    if (!held.empty() && !held.front().isBlank() &&
        messages().msgbox(QStringLiteral("Y已有折舊提列資料,是否刪除重新抓入")) != core::Messages::kYes)
        return;
    PostingFetchCriteria criteria;
    criteria.bdate = header.bdate;
    criteria.edate = header.edate;
    criteria.deptno = header.deptno;
    criteria.kindno = header.kindno;
    // An edited slip passes its own number to the fetch; a new slip has nothing stored yet under
    // its number.
    if (pCondflag() == int(EditState::Edit)) criteria.ownTradeno = header.tradeno;
    criteria.blankLines = blankLineCount(state().getmark(203, 2).toStdString());
    const std::string remembered = session().selectedAlias();
    const PostingFetch fetched = fetchPostingLines(session(), criteria);
    if (!remembered.empty()) session().select(remembered);
    if (!fetched.result.ok()) {
        messages().msgbox(QStringLiteral("S") + QString::fromStdString(fetched.result.message));
        return;
    }
    // Tests the count of fetched rows rather than the list, and stops before `putLines`, so a
    // search without a match does not empty the grid.
    if (fetched.fetched == 0) {
        messages().msgbox(QStringLiteral("Y依類別代號、部門代號、攤提時間的條件下，查無此資料"));
        return;
    }
    putLines(fetched.lines);
    refresh();
}

// Clears the edit flags before the toolbar enters its new state; `event` tells it whether the slip
// was saved or given up.
void asdep::backToBrowse(EditEvent event) {
    pnewflag = false;
    pupdmode = false;
    Cmdmenu1->enter(event);
}

// Checks the lines, settles the number, stores the slip and then shows it as read back. Header and
// lines are copied out of the cursors first, so `savePosting` works on plain values and the
// buffers survive a refusal.
void asdep::save() {
    if (!entryState()) return;
    commitFields();
    db::DataSession& data = session();
    db::Cursor* slips = data.cursor(kSlips);
    db::Cursor* lines = data.cursor(kLines);
    if (!slips || !lines) return;
    const bool isNew = pCondflag() == int(EditState::New);
    PostingHeader header = heldHeader();
    const std::vector<PostingLine> held = heldLines();
    // Comes before the number is drawn, so lines that fail the check do not use one up.
    if (const PostingResult checked = checkPostingLines(held); !checked.done()) {
        messages().msgbox(QString::fromStdString(checked.message));
        return;
    }
    if (isNew && serialNumbers()) {
        // A number is drawn once per new slip and kept if saving fails. If the first attempt draws
        // a number and fails, the second attempt uses the same one instead of taking the next.
        if (takenNumber_.isEmpty()) {
            const core::DocumentNumbers::Number n = documents_->getbotno(QStringLiteral("asseqno"), QStringLiteral("asdepno"),
                                                                         state().getmark(311, 1), QStringLiteral("1"));
            if (!n.outcome.ok()) return;
            takenNumber_ = n.number;
        }
        header.tradeno = takenNumber_.toStdString();
        // Also written to the cursor, so the form shows the number being saved if the user has to
        // stay on the slip.
        slips->replace("tradeno", chars(header.tradeno));
    }
    if (text::rtrim(header.tradeno).empty()) {
        messages().msgbox(QStringLiteral("S提列單號不可空白"));
        return;
    }
    const PostingResult saved = savePosting(data, header, held, isNew, postingSettings());
    data.select(kSlips);
    // A refusal keeps the form in its entry state with all values in place, so the user can
    // correct them and save again.
    if (saved.outcome == PostingOutcome::Refused) {
        messages().msgbox(QString::fromStdString(saved.message));
        refresh();
        return;
    }
    if (saved.outcome == PostingOutcome::Failed) {
        messages().msgbox(QString::fromUtf8(postingmessages::kSaveFailed));
        // After a failure, any setting but "0" keeps the entry for another try; "0" drops the
        // buffered changes and goes back to browsing.
        if (state().getmark(64, 1) != QStringLiteral("0")) {
            Cmdmenu1->enter(EditEvent::SaveFailed);
            refresh();
            return;
        }
        lines->tableRevert();
        slips->tableRevert();
        showSlip(QString());
        backToBrowse(EditEvent::SaveAbandoned);
        refresh();
        return;
    }
    // The number now belongs to a stored slip, so the next new slip must draw its own.
    takenNumber_.clear();
    // The values are already stored by `savePosting`. The buffered copies are dropped before the
    // slip is shown again, so they do not remain as pending changes.
    lines->tableRevert();
    slips->tableRevert();
    showSlip(QString::fromStdString(header.tradeno));
    if (isNew && messages().msgbox(QStringLiteral("Y存檔完成,是否繼續")) == core::Messages::kYes) {
        // Another slip starts only after the toolbar has gone through the normal end of a save. An
        // edited slip skips the question and returns to browsing.
        backToBrowse(EditEvent::Save);
        Cmdmenu1->newAction();
        return;
    }
    backToBrowse(EditEvent::Save);
    refresh();
}

// Works only while browsing, so a slip being entered or edited cannot be deleted from under its
// buffers.
void asdep::removeSlip() {
    if (pCondflag() != int(EditState::Browse)) return;
    db::Cursor* slips = session().cursor(kSlips);
    if (!slips || slips->eof() || slips->count() == 0) return;
    if (messages().msgbox(QStringLiteral("Y確定刪除本筆資料")) != core::Messages::kYes) return;
    // Read before the cursor moves on, since the skip below makes the following slip current.
    const std::string number = text::rtrim(slips->value("tradeno").text());
    // The slip that follows, or the new last one.
    std::string next;
    // With slips 001, 002 and 003, deleting 002 remembers 003. Deleting 003 reaches the end and
    // leaves `next` empty, which leads to the last remaining slip.
    slips->skip();
    if (!slips->eof()) next = slips->value("tradeno").text();
    const PostingResult removed = deletePosting(session(), number, postingSettings());
    session().select(kSlips);
    if (!removed.done()) {
        messages().msgbox(QString::fromUtf8(postingmessages::kDeleteFailed));
        showSlip(QString());
        // After a failed deletion the form goes to the last slip, and the lines are queried again
        // so that they belong to it.
        if (db::Cursor* s = session().cursor(kSlips)) s->goBottom();
        if (db::Cursor* l = session().cursor(kLines)) l->requery();
        refresh();
        return;
    }
    showSlip(QString::fromStdString(next));
    if (next.empty())
        if (db::Cursor* s = session().cursor(kSlips)) {
            s->goBottom();
            // Moving the header cursor directly does not bring the lines along, so they are
            // queried separately.
            if (db::Cursor* l = session().cursor(kLines)) l->requery();
        }
    session().select(kSlips);
    refresh();
}

void asdep::showSlip(const QString& tradeno) { showMasterRow(*this, kSlips, kLines, "tradeno", tradeno); }

// The query's result list hands its choice back through `cTradeno`, which is why that member is
// passed on here.
void asdep::search() {
    searchMasterRow(*this, kSlips, kLines, "tradeno", state().cTradeno, 10,
                    [](const framework::FormEnvironment& own) { asdepsfmt::ask(own); });
}

// Opens the print dialog with the printing services the form was given when it was built.
void asdep::print() {
    printMasterRow(*this, kSlips, "tradeno", state().cTradeno,
                   [this](const framework::FormEnvironment& own) { pasdepf::ask(own, print_); });
}

void asdep::browse() {
    // Cleared first, so that a number left from an earlier search is not taken for a choice made
    // in this window.
    state().cTradeno.clear();
    framework::fpointer::Browse how;
    how.listForm = QStringLiteral("lookasdepbrs");
    // The left joins keep slips whose kind or department code has no matching row; `coalesce` then
    // gives an empty name instead of null. The aliases kindname and deptname must match the
    // columns of lookasdepbrs.
    how.sql =
        "SELECT d.tradeno, d.datadate, d.kindno, coalesce(k.kindname, '') AS kindname, d.deptno, "
        "coalesce(p.deptname, '') AS deptname, d.bdate, d.edate "
        "FROM asdep d LEFT JOIN astkind k ON k.kindno = d.kindno LEFT JOIN dept p ON p.deptno = d.deptno "
        "ORDER BY d.tradeno COLLATE BIG5";
    // The two names are computed columns, so their type and width are stated here.
    how.types = {db::FieldDef::C("kindname", 40), db::FieldDef::C("deptname", 20)};
    how.requeryMain = true;
    showSlip(Fpointer1->browse(how));
}

}  // namespace orlex::depreciation
