// Criteria, their exclusion on leaving, and the reduction query's result list.
#include "slips/forms/dessetsfmt.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/common/TempFiles.h"
#include "framework/CodeCheck.h"
#include "framework/slabel.h"
#include "platform/text/Big5.h"
#include "platform/text/DateFunctions.h"
#include "platform/text/StringFunctions.h"
#include "platform/ui/MessageService.h"

namespace orlex::slips {

// Asks for a reduction slip and leaves the answer in the shared state as cTradeno, which ask
// returns to its caller. createCriteria builds the boxes and listens to their events; each time
// one loses the focus, criterionLeft decides which criteria stay open. On confirm a typed number
// is the answer at once, while otherwise a query fills a temporary cursor and a list is opened on
// the result. Cancelling stores a marker of the same width as a number.
dessetsfmt::dessetsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("stdforms"), QStringLiteral("資產減損系統查詢視窗")) {}

QString dessetsfmt::ask(const framework::FormEnvironment& environment) {
    dessetsfmt window(environment);
    // The window is a local object, so run has to last until the user has finished; only then is
    // the answer read from the state.
    window.run();
    return window.state().cTradeno;
}

void dessetsfmt::createCriteria(QGridLayout& layout) {
    Tradeno = new framework::fgetkey(*this, form1(), QStringLiteral("Tradeno"));
    Tradeno->Label1->setText(QStringLiteral("減損單號"));
    Tradeno->Text1->pshowform = QStringLiteral("seekdesset");
    Tradeno->Text1->pshowselect = QStringLiteral("desset");
    Tradeno->Text1->pshowkey = QStringLiteral("tradeno");
    Tradeno->Text1->setByteWidth(10);
    // The reduction's number is handed over as typed, without a check.
    Tradeno->Text1->pexitcond = true;
    Tradeno->Text1->pfurthercheck = [](const QString&) { return true; };
    // The filter sits on the inner text box because that is what gets and loses the focus;
    // criterionLeft compares against the same pointer.
    Tradeno->Text1->installEventFilter(this);
    addRow(layout, QString(), Tradeno);

    Astno = new framework::fgetkey(*this, form1(), QStringLiteral("Astno"));
    Astno->Label1->setText(QStringLiteral("資產編號"));
    Astno->Text1->pshowform = QStringLiteral("seekasset");
    Astno->Text1->pshowselect = QStringLiteral("asset");
    Astno->Text1->pshowkey = QStringLiteral("astno");
    Astno->Text1->setByteWidth(20);
    Astno->Text1->pexitcond = true;
    framework::CodeBox* text = Astno->Text1;
    // This check informs but never refuses: an unknown number brings a message and still stands.
    // Blank input passes silently, and so does a lookup that gives no result at all.
    text->pfurthercheck = [this, text](const QString& code) {
        if (code.trimmed().isEmpty()) return true;
        // The lookup may select another alias, so the caller's is remembered here and restored
        // before any message appears.
        const std::string remembered = session().selectedAlias();
        const std::optional<bool> known =
            framework::CodeCheck::exists(session(), text->settings(), framework::CodeLookup::Query, code);
        if (!remembered.empty()) session().select(remembered);
        if (known && !*known) showFieldMessage(QStringLiteral("此資料不在檔內"), QStringLiteral("Numbers are not file"));
        return true;
    };
    Astno->Text1->installEventFilter(this);
    Astname = new QLineEdit(form1());
    Astname->setReadOnly(true);
    Astname->setFocusPolicy(Qt::NoFocus);
    auto* assetRow = new QWidget(form1());
    auto* assetLine = new QHBoxLayout(assetRow);
    assetLine->setContentsMargins(0, 0, 0, 0);
    assetLine->addWidget(Astno, 1);
    assetLine->addWidget(Astname, 1);
    addRow(layout, QString(), assetRow);

    DatadateFrom = new framework::StrictDateBox(*this, form1(), QStringLiteral("DatadateFrom"));
    DatadateTo = new framework::StrictDateBox(*this, form1(), QStringLiteral("DatadateTo"));
    auto* range = new QWidget(form1());
    auto* line = new QHBoxLayout(range);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(DatadateFrom, 1);
    auto* until = new framework::slabel(range);
    until->setText(QStringLiteral("至"));
    // The label needs the filter too, because a right click on it copies the from-date.
    until->installEventFilter(this);
    line->addWidget(until);
    line->addWidget(DatadateTo, 1);
    addRow(layout, QStringLiteral("減損日期 從"), range);
    for (QLineEdit* box : {static_cast<QLineEdit*>(DatadateFrom), static_cast<QLineEdit*>(DatadateTo)}) box->installEventFilter(this);

    // Turns a stored date into text in the user's format. No value, an unreadable one or an empty
    // date leaves the box blank.
    const auto bound = [this](const char* sql) {
        const auto v = session().queryValue(sql);
        const std::optional<text::Date> d = v ? text::Date::fromDtos(v->text()) : std::nullopt;
        return d && !d->isEmpty() ? QString::fromStdString(text::dtoc(*d, dateFormat())) : QString();
    };
    // Slips without a date are left out, because an empty text sorts before any date and would
    // become the minimum. The two boxes start with the span of all dated slips.
    DatadateFrom->setText(bound("SELECT min(datadate) FROM desset WHERE datadate <> ''"));
    DatadateTo->setText(bound("SELECT max(datadate) FROM desset WHERE datadate <> ''"));
}

bool dessetsfmt::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed here: it goes on to the base class, so the box still completes its
    // own loss of focus.
    if (event->type() == QEvent::FocusOut) criterionLeft(watched);
    // A right click on "至" or the to-date copies the from-date.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
        (watched == DatadateTo || qobject_cast<framework::slabel*>(watched))) {
        DatadateTo->setText(DatadateFrom->text());
        // The press ends here and does not reach the box or the label.
        return true;
    }
    return QueryWindow::eventFilter(watched, event);
}

// These are the widgets to enable or disable: whole fields for number and asset, the bare boxes
// for the dates. The asset name is read-only and takes no part.
QList<QWidget*> dessetsfmt::criteria() const { return {Tradeno, Astno, DatadateFrom, DatadateTo}; }

// A filled criterion disables the others (both date boxes count as one); an emptied one
// enables them all.
void dessetsfmt::criterionLeft(QObject* box) {
    // A box that loses the focus because the rule has just disabled it was not left.
    if (auto* widget = qobject_cast<QWidget*>(box); widget && !widget->isEnabled()) return;
    QList<QWidget*> kept;
    bool filled = false;
    if (box == Tradeno->Text1) {
        filled = !Tradeno->Text1->text().trimmed().isEmpty();
        kept = {Tradeno};
    } else if (box == Astno->Text1) {
        // The name lookup comes along with leaving the asset box, and its warning does not empty
        // the code, so an unknown asset still counts as filled.
        assetLeft();
        filled = !Astno->Text1->text().trimmed().isEmpty();
        kept = {Astno};
    } else if (box == DatadateFrom || box == DatadateTo) {
        // Only the date box being left decides, and text that gives no date counts as not filled.
        const auto d = static_cast<framework::StrictDateBox*>(box)->date();
        filled = d && !d->isEmpty();
        kept = {DatadateFrom, DatadateTo};
    } else {
        return;
    }
    // With R00001 typed as the number, the asset and both dates are disabled; once the number is
    // emptied and left, all four are enabled again.
    for (QWidget* w : criteria()) w->setEnabled(!filled || kept.contains(w));
}

void dessetsfmt::assetLeft() {
    const std::string code = text::rtrim(Astno->Text1->text().toStdString());
    if (code.empty()) {
        Astname->clear();
        return;
    }
    db::Params p;
    p.set("a", db::Value::character(code));
    const auto name = session().queryValue("SELECT astname FROM asset WHERE astno = :a LIMIT 1", p);
    Astname->setText(name ? QString::fromStdString(name->text()) : QString());
    // An unknown asset clears the name and brings a warning, but the code stays in its box.
    if (name) return;
    ui::MessageRequest request;
    request.kind = QLatin1Char('W');
    request.title = QStringLiteral("訊息視窗");
    request.text = QStringLiteral("資料不在檔內");
    request.icon = ui::MessageIcon::Exclamation;
    request.buttons = {ui::MessageButton::Ok};
    // Escape counts as Ok, the only answer there is.
    request.escapeAnswer = int(ui::MessageButton::Ok);
    environment().ui.messages->ask(request);
}

bool dessetsfmt::confirm() {
    const QString number = Tradeno->Text1->text();
    if (!number.trimmed().isEmpty()) {
        // The answer is padded to the key's ten bytes, counted in Big5: R00001 gets four blanks.
        state().cTradeno = QString::fromStdString(text::big5Pad(number.toStdString(), 10));
        return true;
    }
    // Ten blanks stand as the answer when nothing is found, which callers can tell from the cancel
    // marker.
    state().cTradeno = QString(10, QLatin1Char(' '));
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Params p;
    // The dates are read even while their boxes are disabled, so a search by asset is also limited
    // to the range they show. A box without a date gives the empty date.
    p.set("from", db::Value::date(DatadateFrom->date().value_or(text::Date())));
    p.set("to", db::Value::date(DatadateTo->date().value_or(text::Date())));
    std::string where = "d.datadate >= :from AND d.datadate <= :to";
    const std::string asset = text::rtrim(Astno->Text1->text().toStdString());
    if (!asset.empty()) {
        // The parameter is set only together with the condition that uses it.
        p.set("a", db::Value::character(asset));
        where += " AND d.astno = :a";
    }
    // The result gets a temporary alias of its own, so it does not replace a cursor open in the
    // caller's session.
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::Cursor* found = data.query("SELECT d.* FROM desset d WHERE " + where + " ORDER BY d.tradeno COLLATE BIG5", p, alias);
    if (found && found->count() > 0) {
        found->goTop();
        pickList(QStringLiteral("lookdesset"));
    } else {
        messages().msgbox(QStringLiteral("S查無此資料"));
    }
    // The cursor is closed only after the list has returned, and then the caller's alias is
    // selected again. A failed query gives no cursor, so there is nothing to close.
    if (found) data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return true;
}

// Six letters and four blanks make the same ten characters as a padded number.
void dessetsfmt::cancelled() { state().cTradeno = QStringLiteral("NOSHOW    "); }

}  // namespace orlex::slips
