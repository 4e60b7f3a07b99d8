// Criteria, their exclusion on leaving, and the plan query's result list.
#include "depreciation/forms/aspricesfmt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

#include "core/common/TempFiles.h"
#include "framework/CodeCheck.h"
#include "framework/slabel.h"
#include "platform/text/Big5.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {

// Collects one of three criteria (an asset number, a date range or a category) and turns it into
// an answer in the shared state. createCriteria builds the boxes and fills the date range. The
// event filter then watches focus leaving them, and criterionLeft enables or disables the rival
// boxes. On confirmation a typed number goes straight into cAstno, while a category or date range
// is queried into a temporary cursor for the lookasprice list. Both the code checks and the query
// put the session's selected alias back afterwards.
aspricesfmt::aspricesfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("stdforms"), QStringLiteral("資產攤提建立管理系統查詢視窗")) {}

// The window is a local object and is gone when this returns, so callers read the answer from the
// state and not from the window.
void aspricesfmt::ask(const framework::FormEnvironment& environment) {
    aspricesfmt window(environment);
    window.run();
}

void aspricesfmt::createCriteria(QGridLayout& layout) {
    const auto codeBox = [this](const QString& name, const QString& caption, const QString& list, const QString& table,
                                const QString& key, int width) {
        auto* box = new framework::fgetkey(*this, form1(), name);
        box->Label1->setText(caption);
        box->Text1->pshowform = list;
        box->Text1->pshowselect = table;
        box->Text1->pshowkey = key;
        box->Text1->setByteWidth(width);
        box->Text1->installEventFilter(this);
        // An unknown code is told, and the focus moves on all the same.
        box->Text1->pexitcond = true;
        // The check captures this pointer by value because it runs long after the local variable
        // has gone out of scope.
        framework::CodeBox* text = box->Text1;
        // Returns true on every path, so the check can only inform and never holds the user in the
        // box. A lookup without an answer (nullopt) stays silent; just a definite "not there"
        // brings the message. The alias is noted before the lookup and selected again after it, so
        // that typing a code does not change the caller's current cursor.
        text->pfurthercheck = [this, text](const QString& code) {
            if (code.trimmed().isEmpty()) return true;
            const std::string remembered = session().selectedAlias();
            const std::optional<bool> known =
                framework::CodeCheck::exists(session(), text->settings(), framework::CodeLookup::Query, code);
            if (!remembered.empty()) session().select(remembered);
            if (known && !*known) showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
            return true;
        };
        return box;
    };
    Astno = codeBox(QStringLiteral("Astno"), QStringLiteral("資產編號"), QStringLiteral("seekasprice"), QStringLiteral("asprice"),
                    QStringLiteral("astno"), 20);
    addRow(layout, QString(), Astno);
    DatadateFrom = new framework::StrictDateBox(*this, form1(), QStringLiteral("DatadateFrom"));
    DatadateTo = new framework::StrictDateBox(*this, form1(), QStringLiteral("DatadateTo"));
    auto* range = new QWidget(form1());
    auto* line = new QHBoxLayout(range);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(DatadateFrom, 1);
    auto* until = new framework::slabel(range);
    until->setText(QStringLiteral("至"));
    line->addWidget(until);
    line->addWidget(DatadateTo, 1);
    addRow(layout, QStringLiteral("建檔日期 從"), range);
    // The two code boxes got this filter in codeBox. The date boxes need it too, or leaving them
    // would not reach criterionLeft.
    for (QLineEdit* box : {static_cast<QLineEdit*>(DatadateFrom), static_cast<QLineEdit*>(DatadateTo)}) box->installEventFilter(this);
    Kindno = codeBox(QStringLiteral("Kindno"), QStringLiteral("資產類別"), QStringLiteral("seekastkind"), QStringLiteral("astkind"),
                     QStringLiteral("kindno"), 10);
    Kindname = new QLineEdit(form1());
    Kindname->setReadOnly(true);
    Kindname->setFocusPolicy(Qt::NoFocus);
    auto* kindRow = new QWidget(form1());
    auto* kindLine = new QHBoxLayout(kindRow);
    kindLine->setContentsMargins(0, 0, 0, 0);
    kindLine->addWidget(Kindno, 1);
    kindLine->addWidget(Kindname, 1);
    addRow(layout, QString(), kindRow);

    // Gives the date as display text in the form's date format, or an empty string when there is
    // no value or it does not parse. The queries skip blank dates because a blank sorts before
    // every digit and would otherwise win the min().
    const auto bound = [this](const char* sql) {
        const auto v = session().queryValue(sql);
        const std::optional<text::Date> d = v ? text::Date::fromDtos(v->text()) : std::nullopt;
        return d && !d->isEmpty() ? QString::fromStdString(text::dtoc(*d, dateFormat())) : QString();
    };
    DatadateFrom->setText(bound("SELECT min(datadate) FROM asset WHERE datadate <> ''"));
    DatadateTo->setText(bound("SELECT max(datadate) FROM asset WHERE datadate <> ''"));
}

// Only observes: the event still goes to the base class, whose answer is returned. Qt also sends
// FocusOut when the whole window loses activation, so criterionLeft must stay harmless when
// repeated for an unchanged box.
bool aspricesfmt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) criterionLeft(watched);
    return QueryWindow::eventFilter(watched, event);
}

// The three criteria exclude one another as they are left: a filled one disables the
// others, a cleared one enables them all again.
void aspricesfmt::criterionLeft(QObject* box) {
    const auto filled = [](const QLineEdit* b) { return !b->text().trimmed().isEmpty(); };
    QList<QWidget*> all{Astno, DatadateFrom, DatadateTo, Kindno};
    QList<QWidget*> mine;
    bool isFilled = false;
    if (box == Astno->Text1) {
        mine = {Astno};
        isFilled = filled(Astno->Text1);
    } else if (box == Kindno->Text1) {
        mine = {Kindno};
        isFilled = filled(Kindno->Text1);
        // The name follows the code each time the box is left. A blank code skips the query, and
        // both a blank and an unknown code clear the name, so no earlier category's name stays
        // beside a new code.
        const std::string code = text::rtrim(Kindno->Text1->text().toStdString());
        db::Params p;
        p.set("k", db::Value::character(code));
        const auto name = code.empty() ? std::nullopt
                                       : session().queryValue("SELECT kindname FROM astkind WHERE kindno = :k LIMIT 1", p);
        Kindname->setText(name ? QString::fromStdString(name->text()) : QString());
    } else if (box == DatadateFrom || box == DatadateTo) {
        // Both ends of the range count as one criterion, so filling the first leaves the second
        // open for entry.
        mine = {DatadateFrom, DatadateTo};
        isFilled = filled(static_cast<QLineEdit*>(box));
    } else {
        return;
    }
    // The box's own group is never touched. Leaving Kindno with a code in it, for example,
    // disables Astno and both date boxes; leaving it empty enables those three.
    for (QWidget* w : all)
        if (!mine.contains(w)) w->setEnabled(!isFilled);
}

// The order of the tests is the precedence: number, then category, then dates. The dates come last
// because they are prefilled, and so are ignored as soon as a number or category is given.
bool aspricesfmt::confirm() {
    const QString number = Astno->Text1->text();
    if (!number.trimmed().isEmpty()) {
        state().cAstno = QString::fromStdString(text::big5Pad(number.toStdString(), 20));
        return true;
    }
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Params p;
    std::string where;
    const std::string kind = text::rtrim(Kindno->Text1->text().toStdString());
    if (!kind.empty()) {
        p.set("kind", db::Value::character(kind));
        where = "a.kindno = :kind";
    } else {
        // An empty start becomes the blank date. An empty or unreadable end becomes "99999999",
        // which as text sorts after any eight-digit date, so the range is open upwards.
        p.set("from", db::Value::date(DatadateFrom->date().value_or(text::Date())));
        const std::optional<text::Date> to = DatadateTo->date();
        p.set("to", to && !to->isEmpty() ? db::Value::date(*to) : db::Value::character("99999999"));
        where = "a.datadate >= :from AND a.datadate <= :to";
    }
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::Cursor* found = data.query("SELECT p.astno, a.astname, a.datadate, a.kindno FROM asprice p JOIN asset a ON a.astno = p.astno "
                                   "WHERE " + where + " ORDER BY p.astno COLLATE BIG5",
                                   p, alias);
    if (found && found->count() > 0) {
        found->goTop();
        pickList(QStringLiteral("lookasprice"));
    } else {
        messages().msgbox(QStringLiteral("S查無此資料"));
    }
    // The temporary cursor is closed only after the list has returned, since the list is opened
    // while it is positioned on the first row. The former alias is selected last, when the
    // temporary one no longer exists.
    if (found) data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return true;
}

void aspricesfmt::cancelled() { state().cAstno = QStringLiteral("NOSHOW    "); }

}  // namespace orlex::depreciation
