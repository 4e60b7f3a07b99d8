// Criteria, disabling, filters and answers of the tracking query windows.
#include "tracking/forms/TrackingQueries.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/common/TempFiles.h"
#include "framework/slabel.h"
#include "platform/text/Big5.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/forms/desktop/RegisteredPickLists.h"
#include "tracking/forms/TrackingFormKit.h"

namespace orlex::tracking {

namespace {

// Runs the query windows in which a user finds a tracking slip by its number or by dates, codes
// and asset ranges. One class serves five kinds of slip, and member_ decides captions, criteria
// and SQL. The registered opener calls ask, which runs the window and returns its answer.
// createCriteria lays out the boxes, eventFilter and left react when one loses the focus, and
// confirm either takes the typed number or has listAnswer run a query and show a result list.
// Typed, chosen and cancelled answers all pass through setAnswer, which also stores them in the
// application state.
const QString kCancelled = QStringLiteral("NOSHOW    ");

// Carries what differs between the windows in caption and number box. The members point to string
// literals, so they stay valid after textOf has returned.
struct MemberText {
    const char16_t* caption;
    const char16_t* numberCaption;
    const char* pickList;
    const char* table;
    const char* key;
};

MemberText textOf(TrackingQuery::Member m) {
    switch (m) {
    case TrackingQuery::Member::StockTake: return {u"盤點單查詢視窗", u"盤點單號", "seekchkas", "chkas", "tradeno"};
    case TrackingQuery::Member::Insurance: return {u"資產保險資料管理查詢視窗", u"資保編號", "seekrisk", "as_risk", "rtradeno"};
    case TrackingQuery::Member::Lending: return {u"資產出借管理系統查詢視窗", u"出借單號", "seekbrout", "as_brout", "broutno"};
    case TrackingQuery::Member::Return: return {u"資產歸還管理系統查詢視窗", u"歸還單號", "seekbkin", "as_bkin", "bkinno"};
    case TrackingQuery::Member::Repair: return {u"資產維修管理系統查詢視窗", u"維修單號", "seekasfix", "as_asfix", "tradeno"};
    }
    // Reached only when no case matches. Empty strings rather than null pointers are handed on to
    // the QString conversions.
    return {u"", u"", "", "", ""};
}

// A null box counts as not filled, and so does one that holds only blanks.
bool filled(const QLineEdit* box) { return box && !box->text().trimmed().isEmpty(); }

// Turns a date box into a bound for the SQL. A null box, an unreadable date and an empty date all
// give the text in otherwise. confirm passes "" for the lower bound and "99999999" for the upper
// one, which sorts after an eight-digit year-first date such as 20240131, so an empty box leaves
// its side of the range open.
db::Value dateOr(const framework::StrictDateBox* box, const char* otherwise) {
    const std::optional<text::Date> d = box ? box->date() : std::nullopt;
    if (d && !d->isEmpty()) return db::Value::date(*d);
    return db::Value::character(otherwise);
}

}  // namespace

// The caption is taken from the parameter because the base class is constructed before member_ has
// its value.
TrackingQuery::TrackingQuery(const framework::FormEnvironment& environment, Member member)
    : QueryWindow(environment, QStringLiteral("stdforms"), QString::fromUtf16(textOf(member).caption)), member_(member) {}

// These are the keys under which registerTrackingDialogs adds the windows, so a form that opens
// one must use the same spelling.
QString TrackingQuery::windowName(Member member) {
    switch (member) {
    case Member::StockTake: return QStringLiteral("chkassfmt");
    case Member::Insurance: return QStringLiteral("risksfmt");
    case Member::Lending: return QStringLiteral("broutsfmt");
    case Member::Return: return QStringLiteral("bkinsfmt");
    case Member::Repair: return QStringLiteral("asfixsfmt");
    }
    return {};
}

// Each call runs a fresh window, so criteria are not carried over from the previous query. The
// answer is read after run has returned and before the window is destroyed.
QString TrackingQuery::ask(const framework::FormEnvironment& environment, Member member) {
    TrackingQuery window(environment, member);
    window.run();
    return window.answer();
}

// confirm can call this twice: first with the typed number, even a blank one, and then with the
// choice from the list, which replaces it.
void TrackingQuery::setAnswer(const QString& value) {
    answer_ = value;
    // Insurance slips use cRtradeno; the other four kinds share cTradeno, so each of their answers
    // overwrites the last.
    if (member_ == Member::Insurance) {
        state().cRtradeno = value;
    } else {
        state().cTradeno = value;
    }
}

framework::fgetkey* TrackingQuery::codeBox(const QString& name, const QString& caption, const QString& list, const QString& table,
                                           const QString& key, int width) {
    auto* box = new framework::fgetkey(*this, form1(), name);
    box->Label1->setText(caption);
    box->Text1->pshowform = list;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->pshoworder = QString();
    box->Text1->setByteWidth(width);
    // The filter goes on the inner Text1, because that is the widget whose loss of focus counts;
    // left compares against Text1 for the same reason.
    box->Text1->installEventFilter(this);
    return box;
}

// from and to are references to the caller's pointers, so the call itself sets members such as
// DateFrom and DateTo. The insurance window calls it a second time for PeriodFrom and PeriodTo.
QWidget* TrackingQuery::dateRange(framework::StrictDateBox*& from, framework::StrictDateBox*& to) {
    auto* range = new QWidget(form1());
    auto* line = new QHBoxLayout(range);
    line->setContentsMargins(0, 0, 0, 0);
    from = new framework::StrictDateBox(*this, range, QStringLiteral("DateFrom"));
    to = new framework::StrictDateBox(*this, range, QStringLiteral("DateTo"));
    line->addWidget(from, 1);
    auto* until = new framework::slabel(range);
    until->setText(member_ == Member::StockTake ? QStringLiteral("至:") : QStringLiteral("至"));
    line->addWidget(until);
    line->addWidget(to, 1);
    from->installEventFilter(this);
    to->installEventFilter(this);
    return range;
}

// Starts with the number box, which each window has, and then adds the criteria of the member.
// AssetFrom, the period boxes and PeriodEnd are created for insurance only, and Code for lending,
// return and repair only, so other methods must check the member or the pointer before using them.
void TrackingQuery::createCriteria(QGridLayout& layout) {
    const MemberText t = textOf(member_);
    Number = codeBox(QStringLiteral("Number"), QString::fromUtf16(t.numberCaption), QString::fromLatin1(t.pickList),
                     QString::fromLatin1(t.table), QString::fromLatin1(t.key), 10);
    addRow(layout, QString(), Number);
    const QString today = QString::fromStdString(text::dtoc(state()._xtoday, dateFormat()));
    // Puts the code box and a name box on one row and sets CodeName, which showCodeName fills
    // later. Only lending and repair use it.
    const auto withName = [&](framework::fgetkey* code) {
        CodeName = shownBox(form1(), 30, QStringLiteral("CodeName"));
        auto* row = new QWidget(form1());
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(code, 1);
        line->addWidget(new QLabel(member_ == Member::Lending ? QStringLiteral("人員姓名") : QStringLiteral("資產名稱"), row));
        line->addWidget(CodeName, 1);
        addRow(layout, QString(), row);
    };
    switch (member_) {
    case Member::StockTake:
        addRow(layout, QStringLiteral("查詢盤點日期範圍 從:"), dateRange(DateFrom, DateTo));
        break;
    case Member::Insurance: {
        AssetFrom = codeBox(QStringLiteral("AssetFrom"), QStringLiteral("資產編號 從"), QStringLiteral("seekasset"),
                            QStringLiteral("asset"), QStringLiteral("astno"), 20);
        AssetTo = codeBox(QStringLiteral("AssetTo"), QStringLiteral("至"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                          QStringLiteral("astno"), 20);
        auto* assets = new QWidget(form1());
        auto* line = new QHBoxLayout(assets);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(AssetFrom, 1);
        line->addWidget(AssetTo, 1);
        addRow(layout, QString(), assets);
        // Presets the asset range to the first and last number in the BIG5 collation, the same one
        // confirm compares with, so the untouched range spans the whole asset table. Without a
        // value the box stays empty.
        const auto bound = [this](const char* sql) { return QString::fromStdString(text::rtrim(session().queryValue(sql).value_or(db::Value::character("")).text())); };
        AssetFrom->Text1->setText(bound("SELECT min(astno COLLATE BIG5) FROM asset"));
        AssetTo->Text1->setText(bound("SELECT max(astno COLLATE BIG5) FROM asset"));
        addRow(layout, QStringLiteral("建立日期 從"), dateRange(DateFrom, DateTo));
        // Parses the stored date text and writes it in the display format. A missing, unreadable
        // or empty date leaves the box empty, which dateOr later treats as an open side.
        const auto dateBound = [this](const char* sql) {
            const auto v = session().queryValue(sql);
            const std::optional<text::Date> d = v ? text::Date::fromDtos(v->text()) : std::nullopt;
            return d && !d->isEmpty() ? QString::fromStdString(text::dtoc(*d, dateFormat())) : QString();
        };
        // Without the condition on '' an undated row would supply the minimum, and the lower box
        // would come out empty.
        DateFrom->setText(dateBound("SELECT min(datadate) FROM as_risk WHERE datadate <> ''"));
        DateTo->setText(dateBound("SELECT max(datadate) FROM as_risk WHERE datadate <> ''"));
        // Both period boxes start empty, so confirm adds no period condition until the upper one
        // is filled in.
        addRow(layout, QStringLiteral("保險期間查詢範圍"), dateRange(PeriodFrom, PeriodTo));
        auto* options = new QWidget(form1());
        auto* optionLine = new QHBoxLayout(options);
        optionLine->setContentsMargins(0, 0, 0, 0);
        PeriodEnd = new QButtonGroup(options);
        auto* start = new QRadioButton(QStringLiteral("開始日"), options);
        auto* end = new QRadioButton(QStringLiteral("終止日"), options);
        start->setChecked(true);
        // The ids matter: confirm reads checkedId, where 1 selects redate and anything else
        // rbdate.
        PeriodEnd->addButton(start, 0);
        PeriodEnd->addButton(end, 1);
        optionLine->addWidget(start);
        optionLine->addWidget(end);
        optionLine->addStretch();
        addRow(layout, QString(), options);
        // Returns instead of breaking, because the lines after the switch would replace the date
        // bounds just read with today's date.
        return;
    }
    case Member::Lending:
        Code = codeBox(QStringLiteral("Code"), QStringLiteral("出借人員"), QStringLiteral("seekkeeper"), QStringLiteral("keeper"),
                       QStringLiteral("keeperno"), 10);
        withName(Code);
        addRow(layout, QStringLiteral("出借日期 從"), dateRange(DateFrom, DateTo));
        break;
    case Member::Return:
        // This window shows no name beside the code, so CodeName is not created and showCodeName
        // does nothing.
        Code = codeBox(QStringLiteral("Code"), QStringLiteral("出借單號"), QStringLiteral("seekbrout"), QStringLiteral("as_brout"),
                       QStringLiteral("broutno"), 10);
        addRow(layout, QString(), Code);
        addRow(layout, QStringLiteral("歸還期間 從"), dateRange(DateFrom, DateTo));
        break;
    case Member::Repair:
        Code = codeBox(QStringLiteral("Code"), QStringLiteral("資產編號"), QStringLiteral("seekasset"), QStringLiteral("asset"),
                       QStringLiteral("astno"), 20);
        withName(Code);
        addRow(layout, QStringLiteral("故障日期 從"), dateRange(DateFrom, DateTo));
        break;
    }
    // Confirming without touching anything therefore looks for slips dated today only.
    DateFrom->setText(today);
    DateTo->setText(today);
}

bool TrackingQuery::eventFilter(QObject* watched, QEvent* event) {
    // Runs the rules while the event is still on its way; the base class gets it afterwards.
    if (event->type() == QEvent::FocusOut) left(watched);
    return QueryWindow::eventFilter(watched, event);
}

// The disabling rules, run as a criterion is left.
void TrackingQuery::left(QObject* box) {
    // Has to come before the returns below: leaving the code box of the lending window disables
    // nothing, but its name must still be refreshed.
    if (Code && box == Code->Text1) showCodeName();
    // In these two windows the criteria all stay enabled; a typed number still takes precedence in
    // confirm.
    if (member_ == Member::StockTake || member_ == Member::Insurance) return;
    QList<QWidget*> all{Number, DateFrom, DateTo};
    if (Code) all.append(Code);
    // Sets every box afresh from the one just left. In the repair window, leaving a filled asset
    // number disables Number, DateFrom and DateTo and enables Code; leaving it empty enables all
    // four.
    const auto apply = [&](bool isFilled, const QList<QWidget*>& disabled) {
        for (QWidget* w : all) w->setEnabled(isFilled ? !disabled.contains(w) : true);
    };
    if (box == Number->Text1) {
        apply(filled(Number->Text1), member_ == Member::Lending ? QList<QWidget*>{Code, DateFrom, DateTo}
                                                                : QList<QWidget*>{Code, DateFrom, DateTo});
    } else if (Code && box == Code->Text1) {
        // confirm joins custodian and dates in one condition, so both must stay usable together.
        if (member_ == Member::Lending) return;  // the custodian disables nothing
        // For returns and repairs confirm ignores the dates once a code is given, and the disabled
        // boxes show this to the user.
        apply(filled(Code->Text1), {Number, DateFrom, DateTo});
    } else if (box == DateFrom || box == DateTo) {
        if (member_ == Member::Lending) return;
        // Code exists at this point: the windows without one returned at the top, and only return
        // and repair get this far.
        apply(filled(static_cast<QLineEdit*>(box)), {Number, Code});
    }
}

// Looks in keeper for lending and in asset for repair.
void TrackingQuery::showCodeName() {
    if (!CodeName || !filled(Code->Text1)) return;  // emptied: the last name stays
    const std::string code = Code->Text1->text().toStdString();
    const char* sql = member_ == Member::Lending ? "SELECT keepname FROM keeper WHERE keeperno = :k LIMIT 1"
                                                 : "SELECT astname FROM asset WHERE astno = :k LIMIT 1";
    CodeName->setText(QString::fromStdString(lookupText(session(), sql, code)));
}

// Runs the query into a temporary cursor, lets the user choose in the named list and returns the
// slip number. Blank answers are returned as ten spaces, so the caller gets a blank number and not
// an empty string. The cursor lives only for this call, and the previously selected alias is
// selected again at the end.
QString TrackingQuery::listAnswer(const std::string& sql, const db::Params& params, const QString& list) {
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // The types are for astname and getcost, which the insurance query computes with coalesce.
    db::Cursor* found = data.query(sql, params, alias, nullptr, {db::FieldDef::C("astname", 150), db::FieldDef::N("getcost", 14, 4)});
    QString answer;
    if (!found) {
        answer = QString(10, QLatin1Char(' '));
    } else if (member_ == Member::StockTake && found->count() == 0) {
        // Only the stock-take window stops here; the others open their list even when it has no
        // rows.
        messages().msgbox(QStringLiteral("S查無此資料"));
        answer = QString(10, QLatin1Char(' '));
    } else {
        found->goTop();
        answer = pickList(list);
        // A choice on no row hands back a blank number.
        if (answer.trimmed().isEmpty()) answer = QString(10, QLatin1Char(' '));
        // A repair choice must be one of the rows found, compared without trailing blanks, so
        // "R01" matches a stored "R01       ". A blank choice fails this test too, while NOSHOW,
        // the mark of a cancelled choice, is let through.
        if (member_ == Member::Repair && answer.trimmed() != QStringLiteral("NOSHOW")) {
            const std::string chosen = text::rtrim(answer.toStdString());
            const bool listed = !chosen.empty() &&
                                found->locate([&](const db::Cursor& row) { return text::rtrim(row.value("tradeno").text()) == chosen; });
            if (!listed) {
                messages().msgbox(QStringLiteral("W資料不在檔內"));
                // Falls back to the slip that confirm noted before the query; this is empty if the
                // repair cursor was absent or at its end.
                answer = shownSlip_;
            }
        }
    }
    // Closed only now, because locate above still reads the rows. Selecting the remembered alias
    // afterwards lets a caller that shares this session find its own cursor current again.
    if (found) data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return answer;
}

// A typed number settles the query at once: it beats all other criteria and is not looked up here.
// Otherwise the member decides the SQL and the result list, and the user's choice becomes the
// answer.
bool TrackingQuery::confirm() {
    // The repair window remembers the slip that the repair form shows.
    if (member_ == Member::Repair)
        if (const db::Cursor* shown = session().cursor("as_asfix"); shown && !shown->eof())
            shownSlip_ = QString::fromStdString(text::big5Pad(shown->value("tradeno").text(), 10));
    // Gives the number its fixed width of ten bytes: "A12" gets seven trailing blanks, and longer
    // input is cut.
    const QString typed = QString::fromStdString(text::big5Pad(text::big5Cut(Number->Text1->text().toStdString(), 10), 10));
    setAnswer(typed);
    if (!typed.trimmed().isEmpty()) return true;
    db::Params p;
    // The bounds and the code are set for every member, although not every statement below uses
    // them.
    p.set("from", dateOr(DateFrom, ""));
    p.set("to", dateOr(DateTo, "99999999"));
    const std::string code = Code ? text::rtrim(Code->Text1->text().toStdString()) : std::string();
    p.set("code", db::Value::character(code));
    std::string sql;
    QString list;
    switch (member_) {
    case Member::StockTake:
        sql = "SELECT * FROM chkas WHERE datadate >= :from AND datadate <= :to ORDER BY tradeno COLLATE BIG5";
        list = QStringLiteral("lookchkas");
        break;
    // lookrisk shows astname and getcost as fields of the row, so they are joined in here. A
    // policy whose asset is missing stays in the result with '' and 0.
    case Member::Insurance: {
        p.set("afrom", db::Value::character(text::rtrim(AssetFrom->Text1->text().toStdString())));
        const std::string assetTo = text::rtrim(AssetTo->Text1->text().toStdString());
        sql = "SELECT r.*, coalesce(a.astname, '') AS astname, coalesce(a.getcost, 0) AS getcost FROM as_risk r "
              "LEFT JOIN asset a ON a.astno = r.astno WHERE r.datadate >= :from AND r.datadate <= :to "
              "AND r.astno COLLATE BIG5 >= :afrom";
        // An empty upper number would sort before every real one and exclude them all, so the
        // condition is left out. The lower bound needs no such test, as any text is >= ''.
        if (!assetTo.empty()) {
            p.set("ato", db::Value::character(assetTo));
            sql += " AND r.astno COLLATE BIG5 <= :ato";
        }
        const std::optional<text::Date> periodEnd = PeriodTo->date();
        // The upper date switches the period condition on, and the lower date is read only inside
        // it. With the end-date button checked and both dates filled, redate must lie between
        // them, both ends included.
        if (periodEnd && !periodEnd->isEmpty()) {
            const char* field = PeriodEnd->checkedId() == 1 ? "r.redate" : "r.rbdate";
            p.set("pto", db::Value::date(*periodEnd));
            sql += std::string(" AND ") + field + " <= :pto";
            const std::optional<text::Date> periodStart = PeriodFrom->date();
            if (periodStart && !periodStart->isEmpty()) {
                p.set("pfrom", db::Value::date(*periodStart));
                sql += std::string(" AND ") + field + " >= :pfrom";
            }
        }
        // Added last because the conditions above are appended to the WHERE clause.
        sql += " ORDER BY r.rtradeno COLLATE BIG5";
        list = QStringLiteral("lookrisk");
        break;
    }
    case Member::Lending:
        sql = "SELECT * FROM as_brout WHERE tradedate >= :from AND tradedate <= :to";
        // The keeper narrows the date range instead of replacing it, unlike the code of the return
        // and repair queries.
        if (!code.empty()) sql += " AND keeperno = :code";
        sql += " ORDER BY _recno";
        list = QStringLiteral("lookbrout");
        break;
    case Member::Return:
        // A lending number replaces the date range, so returns of that slip are found whatever
        // their date.
        sql = code.empty() ? "SELECT * FROM as_bkin WHERE datadate >= :from AND datadate <= :to ORDER BY bkinno COLLATE BIG5"
                           : "SELECT * FROM as_bkin WHERE broutno = :code ORDER BY bkinno COLLATE BIG5";
        list = QStringLiteral("lookbkin");
        break;
    case Member::Repair:
        // Works like the return query: an asset number lists all repairs of that asset and the
        // dates are not used.
        sql = code.empty() ? "SELECT * FROM as_asfix WHERE baddate >= :from AND baddate <= :to ORDER BY tradeno COLLATE BIG5"
                           : "SELECT * FROM as_asfix WHERE astno = :code ORDER BY tradeno COLLATE BIG5";
        list = QStringLiteral("lookasfix");
        break;
    }
    setAnswer(listAnswer(sql, p, list));
    return true;
}

// Insurance gets the bare word and the others the form padded to ten characters, so a comparison
// has to trim first or expect the right form.
void TrackingQuery::cancelled() { setAnswer(member_ == Member::Insurance ? QStringLiteral("NOSHOW") : kCancelled); }

// The callbacks hold environment and m by value, since both may be gone when a window is opened.
void registerTrackingDialogs(ui::RegisteredPickLists& lists, const framework::FormEnvironment& environment) {
    using Member = TrackingQuery::Member;
    for (Member m : {Member::StockTake, Member::Insurance, Member::Lending, Member::Return, Member::Repair}) {
        lists.add(TrackingQuery::windowName(m), [environment, m](const ui::PickRequest& request) {
            // A copy, so that switching the session for one caller does not affect later requests.
            framework::FormEnvironment own = environment;
            // Runs the query in the session of the calling form. confirm depends on this for
            // repairs, as it looks for the form's as_asfix cursor in its own session. A caller
            // that is null or not a stdforms leaves the registered session in place.
            if (auto* caller = qobject_cast<framework::stdforms*>(request.caller)) own.session = &caller->session();
            return TrackingQuery::ask(own, m);
        });
    }
}

}  // namespace orlex::tracking
