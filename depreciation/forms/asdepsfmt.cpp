// Criteria, their exclusion on leaving, and the posting slip query's result list.
#include "depreciation/forms/asdepsfmt.h"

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

// Builds a query window whose slip number, category and date criteria switch one another off as
// the focus leaves them, and turns the answer into a slip number or a pick list. createCriteria
// makes the boxes and installs the window as their event filter; eventFilter hands a lost focus to
// criterionLeft, and confirm reads the boxes once the user accepts. firstDate_ and lastDate_ keep
// the dates first shown, so that criterionLeft can tell a changed date from an untouched one.
// Results leave through the shared state, where cTradeno holds the slip number.
asdepsfmt::asdepsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("stdforms"), QStringLiteral("折舊提列資料查詢視窗")) {}

void asdepsfmt::ask(const framework::FormEnvironment& environment) {
    asdepsfmt window(environment);
    window.run();
}

void asdepsfmt::createCriteria(QGridLayout& layout) {
    // Both code criteria share this setup. The width of 10 bytes matches the length to which
    // confirm pads a typed slip number, so the two must change together.
    const auto codeBox = [this](const QString& name, const QString& caption, const QString& list, const QString& table,
                                const QString& key) {
        auto* box = new framework::fgetkey(*this, form1(), name);
        box->Label1->setText(caption);
        box->Text1->pshowform = list;
        box->Text1->pshowselect = table;
        box->Text1->pshowkey = key;
        box->Text1->setByteWidth(10);
        box->Text1->installEventFilter(this);
        // An unknown code is told, and the focus moves on all the same.
        box->Text1->pexitcond = true;
        framework::CodeBox* text = box->Text1;
        text->pfurthercheck = [this, text](const QString& code) {
            if (code.trimmed().isEmpty()) return true;
            const std::string remembered = session().selectedAlias();
            // The lookup may select another alias in the session, so the one selected before is
            // put back afterwards.
            const std::optional<bool> known =
                framework::CodeCheck::exists(session(), text->settings(), framework::CodeLookup::Query, code);
            if (!remembered.empty()) session().select(remembered);
            // An empty optional means the lookup gave no answer, which is not the same as a
            // missing code; the message needs a definite false.
            if (known && !*known) showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
            return true;
        };
        return box;
    };
    Tradeno = codeBox(QStringLiteral("Tradeno"), QStringLiteral("提 列 單 號"), QStringLiteral("seekasdep"), QStringLiteral("asdep"),
                      QStringLiteral("tradeno"));
    addRow(layout, QString(), Tradeno);
    Kindno = codeBox(QStringLiteral("Kindno"), QStringLiteral("資 產 類 別"), QStringLiteral("seekastkind"), QStringLiteral("astkind"),
                     QStringLiteral("kindno"));
    Kindname = new QLineEdit(form1());
    Kindname->setReadOnly(true);
    Kindname->setFocusPolicy(Qt::NoFocus);
    auto* kindRow = new QWidget(form1());
    auto* kindLine = new QHBoxLayout(kindRow);
    kindLine->setContentsMargins(0, 0, 0, 0);
    kindLine->addWidget(Kindno, 1);
    kindLine->addWidget(Kindname, 1);
    addRow(layout, QString(), kindRow);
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
    addRow(layout, QStringLiteral("處理日期 從"), range);
    // The code boxes got the filter in codeBox; the dates get theirs here. criterionLeft compares
    // the watched object with these same pointers.
    for (QLineEdit* box : {static_cast<QLineEdit*>(DatadateFrom), static_cast<QLineEdit*>(DatadateTo)}) box->installEventFilter(this);

    // A missing value, text that is no date and an empty date all give an empty string, so the
    // date box then starts out blank.
    const auto bound = [this](const char* sql) {
        const auto v = session().queryValue(sql);
        const std::optional<text::Date> d = v ? text::Date::fromDtos(v->text()) : std::nullopt;
        return d && !d->isEmpty() ? QString::fromStdString(text::dtoc(*d, dateFormat())) : QString();
    };
    firstDate_ = bound("SELECT min(datadate) FROM asdep");
    lastDate_ = bound("SELECT max(datadate) FROM asdep");
    // An untouched window thus searches from the earliest to the latest processing date on file.
    DatadateFrom->setText(firstDate_);
    DatadateTo->setText(lastDate_);
}

bool asdepsfmt::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) criterionLeft(watched);
    return QueryWindow::eventFilter(watched, event);
}

// A slip number disables the category and the dates; a category disables the number; a
// changed date disables both codes. An emptied criterion enables them all again.
void asdepsfmt::criterionLeft(QObject* box) {
    const auto filled = [](const QLineEdit* b) { return !b->text().trimmed().isEmpty(); };
    const auto enableAll = [this] {
        for (QWidget* w : {static_cast<QWidget*>(Tradeno), static_cast<QWidget*>(Kindno), static_cast<QWidget*>(DatadateFrom),
                           static_cast<QWidget*>(DatadateTo)})
            w->setEnabled(true);
    };
    if (box == Tradeno->Text1) {
        if (!filled(Tradeno->Text1)) return enableAll();
        for (QWidget* w : {static_cast<QWidget*>(Kindno), static_cast<QWidget*>(DatadateFrom), static_cast<QWidget*>(DatadateTo)})
            w->setEnabled(false);
    } else if (box == Kindno->Text1) {
        // Trailing blanks are cut before the lookup. An emptied code skips the query and clears
        // the name, so no name of an earlier category stays beside an empty box.
        const std::string code = text::rtrim(Kindno->Text1->text().toStdString());
        db::Params p;
        p.set("k", db::Value::character(code));
        const auto name = code.empty() ? std::nullopt
                                       : session().queryValue("SELECT kindname FROM astkind WHERE kindno = :k LIMIT 1", p);
        Kindname->setText(name ? QString::fromStdString(name->text()) : QString());
        if (!filled(Kindno->Text1)) return enableAll();
        Tradeno->setEnabled(false);
    } else if (box == DatadateFrom || box == DatadateTo) {
        auto* date = static_cast<QLineEdit*>(box);
        if (!filled(date)) return enableAll();
        // Leaving a date as it was must change nothing, or merely tabbing through the window would
        // disable both codes. The comparison is on the displayed text, which is why the first
        // values are kept as formatted strings.
        const QString original = box == DatadateFrom ? firstDate_ : lastDate_;
        if (date->text() == original) return;
        Tradeno->setEnabled(false);
        Kindno->setEnabled(false);
    }
}

// The criteria rank: a slip number is taken without any query, else a category decides alone, and
// the dates count only when both codes are blank. The result is true on each path, also when no
// slip was found.
bool asdepsfmt::confirm() {
    const QString number = Tradeno->Text1->text();
    if (!number.trimmed().isEmpty()) {
        // Padding goes by Big5 bytes, not characters: "A001" gets six blanks to reach ten.
        state().cTradeno = QString::fromStdString(text::big5Pad(number.toStdString(), 10));
        return true;
    }
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Params p;
    std::string where;
    const std::string kind = text::rtrim(Kindno->Text1->text().toStdString());
    if (!kind.empty()) {
        p.set("kind", db::Value::character(kind));
        where = "d.kindno = :kind";
    } else {
        // A box that yields no date puts a default text::Date into the parameter, so both names
        // used in the condition are bound.
        p.set("from", db::Value::date(DatadateFrom->date().value_or(text::Date())));
        p.set("to", db::Value::date(DatadateTo->date().value_or(text::Date())));
        where = "d.datadate >= :from AND d.datadate <= :to";
    }
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::Cursor* found = data.query("SELECT d.* FROM asdep d WHERE " + where + " ORDER BY d.tradeno COLLATE BIG5", p, alias);
    if (found && found->count() > 0) {
        found->goTop();
        pickList(QStringLiteral("lookasdep"));
    } else {
        messages().msgbox(QStringLiteral("S查無此資料"));
    }
    // The cursor stays open until the pick list is done with it. A failed query left none to
    // close, and the earlier alias is selected last because query and list may both have moved the
    // selection.
    if (found) data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return true;
}

// The marker is ten characters long, the same length as a padded slip number, so readers of
// cTradeno meet one width in both cases.
void asdepsfmt::cancelled() { state().cTradeno = QStringLiteral("NOSHOW    "); }

}  // namespace orlex::depreciation
