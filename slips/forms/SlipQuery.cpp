// The members of the slip query window, the exclusion of criteria on leaving, and OK.
#include "slips/forms/SlipQuery.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <span>

#include "core/common/TempFiles.h"
#include "framework/CodeCheck.h"
#include "framework/slabel.h"
#include "platform/text/Big5.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"

namespace orlex::slips {

namespace {

// Finds a slip by its number, by a code or by a date range, and leaves the chosen number in the
// shared state's cTradeno, which ask returns. A table row for each kind of slip supplies the
// criteria that createCriteria builds. Leaving a criterion passes through eventFilter to
// criterionLeft, which disables the others while it is filled. On OK, confirm either hands over
// the typed number or selects matching slips into a temporary cursor and opens the result list on
// them; cancelling stores a marker instead.
struct CodeRow {
    const char16_t* caption;
    const char* field;  // the slip's field it is compared with
    const char* table;
    const char* key;
    const char* list;
    int width;
    const char* name;  // shown beside the code
};

// Shares its name, like rowOf, with a different type in the print window's source. The unnamed
// namespaces keep them apart only while the two sources are compiled separately.
struct MemberRow {
    SlipQuery::Member member;
    const char* window;
    const char16_t* caption;
    const char16_t* numberCaption;
    const char* table;
    const char* numberList;
    bool numberChecked;
    // A view that owns nothing, so it must refer to an array that lasts as long as the program,
    // like the four below. Its length decides how many code boxes the window gets: three for the
    // quantity change, one for the others.
    std::span<const CodeRow> codes;
    const char16_t* dateCaption;
    bool datesWithCode;     // the code query keeps to the date range too
    bool captionedButtons;  // "查詢" and "取消" instead of pictures
    const char* resultList;
};

const CodeRow kReductionCodes[] = {{u"資產編號", "astno", "asset", "astno", "seekasset", 20, "astname"}};
const CodeRow kValueChangeCodes[] = {{u"資產代號", "astno", "asset", "astno", "seekasset", 20, "astname"}};
const CodeRow kTransferCodes[] = {{u"公  司  代  號", "titleno", "company", "titleno", "seekcompany", 10, "titlename"}};
const CodeRow kQuantityCodes[] = {
    {u"廠 商 代 號", "supno", "sup", "supno", "seeksup", 10, "supname"},
    {u"部 門 代 號", "deptno", "dept", "deptno", "seekdept", 10, "deptname"},
    {u"保管人代號", "keeperno", "keeper", "keeperno", "seekkeeper", 10, "keepname"},
};

const MemberRow kMemberRows[] = {
    {SlipQuery::Member::Reduction, "dessetsfmt", u"資產減損系統查詢視窗", u"減損單號", "desset", "seekdesset", false,
     kReductionCodes, u"減損日期 從", true, false, "lookdesset"},
    {SlipQuery::Member::ValueChange, "asidprisfmt", u"資產資料建立管理系統查詢視窗", u"資產增減異動單號", "asidpri",
     "seekasidpri", true, kValueChangeCodes, u"增減異動日期 從", false, false, "lookasidpri"},
    {SlipQuery::Member::Transfer, "astransfmt", u"資產移轉單系統查詢視窗", u"移  轉  單  號", "astran", "seekastran", true,
     kTransferCodes, u"異動日期 從", false, true, "lookastran"},
    {SlipQuery::Member::Quantity, "asmovesfmt", u"資產異動單系統查詢視窗", u"異 動 單 號", "asmove", "seekasmove", true,
     kQuantityCodes, u"異動日期 從", false, false, "lookasmove"},
};

const MemberRow& rowOf(SlipQuery::Member member) {
    for (const MemberRow& row : kMemberRows)
        if (row.member == member) return row;
    // A member without a row falls back to the reduction's window.
    return kMemberRows[0];
}

QString latin(const char* s) { return QString::fromLatin1(s); }

// The index is not checked. It is valid because createCriteria appends one box to Codes and one to
// CodeNames for each entry of `codes`, in the same order.
const CodeRow& codeRow(SlipQuery::Member member, int index) { return rowOf(member).codes[std::size_t(index)]; }

}  // namespace

SlipQuery::SlipQuery(const framework::FormEnvironment& environment, Member member)
    : QueryWindow(environment, QStringLiteral("stdforms"), QString::fromUtf16(rowOf(member).caption)), member_(member) {}

QString SlipQuery::windowName(Member member) { return latin(rowOf(member).window); }

// The answer travels through the application state, not through the window's result. It is a
// padded number, blanks when nothing was chosen, or the marker set by cancelled.
QString SlipQuery::ask(const framework::FormEnvironment& environment, Member member) {
    SlipQuery window(environment, member);
    window.run();
    return window.state().cTradeno;
}

framework::fgetkey* SlipQuery::codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                       const QString& key, int width) {
    auto* box = new framework::fgetkey(*this, form1(), name);
    box->Label1->setText(caption);
    box->Text1->pshowform = list;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->setByteWidth(width);
    // An unknown value is answered but stays, and the focus moves on.
    box->Text1->pexitcond = true;
    framework::CodeBox* text = box->Text1;
    // Returns true in every case, so the check informs but does not hold the user in the field. A
    // blank code is accepted without a lookup.
    text->pfurthercheck = [this, text](const QString& code) {
        if (code.trimmed().isEmpty()) return true;
        // The lookup may leave another alias selected, so the caller's selection is noted first
        // and restored before the message appears.
        const std::string remembered = session().selectedAlias();
        const std::optional<bool> known =
            framework::CodeCheck::exists(session(), text->settings(), framework::CodeLookup::Query, code);
        if (!remembered.empty()) session().select(remembered);
        // Only a definite "not found" is reported; a lookup that gives no answer stays silent.
        if (known && !*known) showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
        return true;
    };
    // The filter sits on the inner text box, which is the object that loses the focus.
    // criterionLeft therefore compares with Text1 and not with the surrounding box.
    box->Text1->installEventFilter(this);
    return box;
}

void SlipQuery::createCriteria(QGridLayout& layout) {
    const MemberRow& m = rowOf(member_);
    Number = codeBox(QStringLiteral("Number"), QString::fromUtf16(m.numberCaption), latin(m.numberList), latin(m.table),
                     QStringLiteral("tradeno"), 10);
    // The reduction's number is handed over as typed, without a check.
    if (!m.numberChecked) Number->Text1->pfurthercheck = [](const QString&) { return true; };
    addRow(layout, QString(), Number);

    int index = 0;
    for (const CodeRow& c : m.codes) {
        // Object names count from one while the lists count from zero: Code1 and CodeName1 belong
        // to Codes[0] and CodeNames[0].
        framework::fgetkey* code = codeBox(QStringLiteral("Code%1").arg(++index), QString::fromUtf16(c.caption), latin(c.list),
                                           latin(c.table), latin(c.key), c.width);
        auto* name = new QLineEdit(form1());
        name->setObjectName(QStringLiteral("CodeName%1").arg(index));
        name->setReadOnly(true);
        // The name is display only, so the Tab key passes over it and it causes no focus events of
        // its own.
        name->setFocusPolicy(Qt::NoFocus);
        auto* row = new QWidget(form1());
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(code, 1);
        line->addWidget(name, 1);
        addRow(layout, QString(), row);
        Codes.append(code);
        CodeNames.append(name);
    }

    auto* range = new QWidget(form1());
    auto* line = new QHBoxLayout(range);
    line->setContentsMargins(0, 0, 0, 0);
    auto* from = new framework::slabel(range);
    from->setText(QString::fromUtf16(m.dateCaption));
    DateFrom = new framework::StrictDateBox(*this, range, QStringLiteral("DateFrom"));
    auto* until = new framework::slabel(range);
    until->setText(QStringLiteral("至"));
    DateTo = new framework::StrictDateBox(*this, range, QStringLiteral("DateTo"));
    line->addWidget(from);
    line->addWidget(DateFrom, 1);
    line->addWidget(until);
    line->addWidget(DateTo, 1);
    // The labels are watched for the right click that copies the date, the date boxes also for
    // losing the focus.
    for (QObject* watched : {static_cast<QObject*>(from), static_cast<QObject*>(until), static_cast<QObject*>(DateFrom),
                             static_cast<QObject*>(DateTo)})
        watched->installEventFilter(this);
    addRow(layout, QString(), range);

    const std::string table = m.table;
    const auto bound = [this, &table](const char* extreme) {
        // Empty dates are left out because an empty text sorts first and would become the minimum.
        // Dates are stored as year, month and day digits, so comparing text follows the calendar:
        // 20240105 comes before 20241231.
        const auto v = session().queryValue(std::string("SELECT ") + extreme + "(datadate) FROM " + table + " WHERE datadate <> ''");
        const std::optional<text::Date> d = v ? text::Date::fromDtos(v->text()) : std::nullopt;
        return d && !d->isEmpty() ? QString::fromStdString(text::dtoc(*d, dateFormat())) : QString();
    };
    // The range starts as the first and last date on file, so OK without any input lists all dated
    // slips. With no dated slip both boxes stay empty.
    DateFrom->setText(bound("min"));
    DateTo->setText(bound("max"));
}

void SlipQuery::initFormSet(const QVariantList& arguments) {
    QueryWindow::initFormSet(arguments);
    if (!rowOf(member_).captionedButtons) return;
    for (auto [button, caption] : {std::pair{Okbtn, QStringLiteral("查詢")}, std::pair{Cancelbtn, QStringLiteral("取消")}}) {
        button->setIcon(QIcon());
        button->setText(caption);
    }
}

bool SlipQuery::eventFilter(QObject* watched, QEvent* event) {
    // Not consumed: the event goes on to the base class below, so the box still handles its own
    // loss of focus.
    if (event->type() == QEvent::FocusOut) criterionLeft(watched);
    // A right click on either date label or on the to-date copies the from-date.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (watched == DateTo || qobject_cast<framework::slabel*>(watched))) {
        DateTo->setText(DateFrom->text());
        return true;
    }
    return QueryWindow::eventFilter(watched, event);
}

// Lists the outer boxes, not their text fields. Disabling an outer box disables the text inside it
// too, which is what the test at the start of criterionLeft relies on.
QList<QWidget*> SlipQuery::criteria() const {
    QList<QWidget*> all{Number};
    for (framework::fgetkey* code : Codes) all.append(code);
    return all + QList<QWidget*>{DateFrom, DateTo};
}

// A filled criterion disables the others (both date boxes count as one); an emptied one
// enables them all.
void SlipQuery::criterionLeft(QObject* box) {
    // A box that loses the focus because the rule has just disabled it was not left.
    if (auto* widget = qobject_cast<QWidget*>(box); widget && !widget->isEnabled()) return;
    QList<QWidget*> kept;
    bool filled = false;
    const int code = [&] {
        for (int i = 0; i < Codes.size(); ++i)
            if (box == Codes[i]->Text1) return i;
        return -1;
    }();
    if (box == Number->Text1) {
        filled = !Number->Text1->text().trimmed().isEmpty();
        kept = {Number};
    } else if (code >= 0) {
        // Refreshes the name first, also when the code was emptied, so that an old name does not
        // stay beside an empty box.
        codeLeft(code);
        filled = !Codes[code]->Text1->text().trimmed().isEmpty();
        kept = {Codes[code]};
    } else if (box == DateFrom || box == DateTo) {
        // Only the date box being left is looked at. An empty or unreadable date counts as not
        // filled.
        const auto d = static_cast<framework::StrictDateBox*>(box)->date();
        filled = d && !d->isEmpty();
        kept = {DateFrom, DateTo};
    } else {
        return;
    }
    // With a number typed, `kept` holds only Number, so codes and dates are disabled. Once it is
    // emptied and left, `filled` is false and every box is enabled.
    for (QWidget* w : criteria()) w->setEnabled(!filled || kept.contains(w));
}

// The code's name beside it; an asset not on file is also answered with its own message.
void SlipQuery::codeLeft(int index) {
    const CodeRow& c = codeRow(member_, index);
    const std::string code = text::rtrim(Codes[index]->Text1->text().toStdString());
    QLineEdit* shown = CodeNames[index];
    if (code.empty()) {
        shown->clear();
        return;
    }
    db::Params p;
    p.set("c", db::Value::character(code));
    const auto name = session().queryValue(std::string("SELECT ") + c.name + " FROM " + c.table + " WHERE " + c.key +
                                               " = :c LIMIT 1",
                                           p);
    shown->setText(name ? QString::fromStdString(name->text()) : QString());
    // Compared as a string_view, since comparing two character pointers would test addresses and
    // not the text. The message concerns the reduction and the value change, whose code is an
    // asset.
    if (name || std::string_view(c.table) != "asset") return;
    ui::MessageRequest request;
    request.kind = QLatin1Char('W');
    request.title = QStringLiteral("訊息視窗");
    request.text = QStringLiteral("資料不在檔內");
    request.icon = ui::MessageIcon::Exclamation;
    request.buttons = {ui::MessageButton::Ok};
    // Escape counts as OK, the only button offered.
    request.escapeAnswer = int(ui::MessageButton::Ok);
    environment().ui.messages->ask(request);
}

// A typed number wins over all other criteria and is handed over without a search. The method
// returns true on every path, also when no slip was found.
bool SlipQuery::confirm() {
    const MemberRow& m = rowOf(member_);
    const QString number = Number->Text1->text();
    if (!number.trimmed().isEmpty()) {
        // Padded to the ten bytes of the number field, counted in Big5: "A1" gets eight blanks.
        state().cTradeno = QString::fromStdString(text::big5Pad(number.toStdString(), 10));
        return true;
    }
    // Blanked before the search, so that a number from an earlier query is not returned when
    // nothing is found or picked.
    state().cTradeno = QString(10, QLatin1Char(' '));
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Params p;
    std::string where;
    // Stops at the first filled code. If a supplier and a department were both present, the
    // supplier alone would be used.
    for (int i = 0; i < Codes.size() && where.empty(); ++i) {
        const std::string code = text::rtrim(Codes[i]->Text1->text().toStdString());
        if (code.empty()) continue;
        p.set("c", db::Value::character(code));
        where = std::string("s.") + codeRow(member_, i).field + " = :c";
    }
    // Dates apply when no code is given, and for the reduction also beside a code. Asset A1 there
    // gives s.astno = :c AND s.datadate >= :from AND s.datadate <= :to, while a supplier in the
    // quantity change gives just s.supno = :c. Disabled date boxes still hold their dates, so the
    // reduction's range counts even though the code has locked them.
    if (where.empty() || m.datesWithCode) {
        p.set("from", db::Value::date(DateFrom->date().value_or(text::Date())));
        p.set("to", db::Value::date(DateTo->date().value_or(text::Date())));
        where += std::string(where.empty() ? "" : " AND ") + "s.datadate >= :from AND s.datadate <= :to";
    }
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::Cursor* found = data.query(std::string("SELECT s.* FROM ") + m.table + " s WHERE " + where +
                                       " ORDER BY s.tradeno COLLATE BIG5",
                                   p, alias);
    if (found && found->count() > 0) {
        found->goTop();
        // Opened while the cursor is still there, and its return value is not used: a chosen
        // number has to arrive through cTradeno.
        pickList(latin(m.resultList));
    } else {
        messages().msgbox(QStringLiteral("S查無此資料"));
    }
    // An empty result also leaves a cursor behind, so it is closed on both branches before the
    // former alias is selected again.
    if (found) data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return true;
}

// Ten characters like a padded number, and different from the blanks that confirm leaves when
// nothing is chosen, so a caller can tell cancelling from an empty search.
void SlipQuery::cancelled() { state().cTradeno = QStringLiteral("NOSHOW    "); }

void registerSlipQueries(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    for (SlipMember member : kSlipMembers) {
        // The callback owns copies of the environment and the member because it runs after this
        // loop has ended. Unlike the print windows, it answers the request with the slip number
        // from ask.
        lists.add(SlipQuery::windowName(member), [environment, member](const ui::PickRequest& request) {
            framework::FormEnvironment own = environment;
            // Using the caller's session lets the query and its result cursor work on the same
            // data as the form that opened it.
            if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
            return SlipQuery::ask(own, member);
        });
    }
}

}  // namespace orlex::slips
