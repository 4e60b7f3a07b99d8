// The batch fill's filter window.
#include "slips/forms/assettin.h"

#include <QEvent>
#include <QHBoxLayout>

#include "framework/slabel.h"
#include "platform/text/DateFunctions.h"

namespace orlex::slips {

// Collects a date range and five codes, and turns them into a BatchFilter when the user confirms.
// ask() runs the window and returns choice(), which is empty until confirm() has read two dates.
// createCriteria() starts both dates at today and the company at the caller's code. Each code box
// has a lookup that shows the name beside it, but the codes enter the filter just trimmed, so a
// blank one arrives as an empty string.
assettin::assettin(const framework::FormEnvironment& environment, const QString& company)
    : QueryWindow(environment, QStringLiteral("assettin"), QStringLiteral("資產移轉代入查詢視窗")), company_(company) {}

std::optional<BatchFilter> assettin::ask(const framework::FormEnvironment& environment, const QString& company) {
    // The window is local to this call; returning by value copies the filter out before the window
    // is destroyed.
    assettin window(environment, company);
    window.run();
    return window.choice();
}

void assettin::createCriteria(QGridLayout& layout) {
    DateFrom = new framework::StrictDateBox(*this, form1(), QStringLiteral("DateFrom"));
    DateTo = new framework::StrictDateBox(*this, form1(), QStringLiteral("DateTo"));
    auto* range = new QWidget(form1());
    auto* line = new QHBoxLayout(range);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(DateFrom, 1);
    auto* until = new framework::slabel(range);
    until->setText(QStringLiteral("至"));
    // The word between the dates takes the right click as well as the end date, so it needs the
    // filter too.
    until->installEventFilter(this);
    line->addWidget(until);
    line->addWidget(DateTo, 1);
    addRow(layout, QStringLiteral("日期範圍 從"), range);
    DateTo->installEventFilter(this);
    // Today is the application's date, written in the form's date format because the boxes are set
    // by text.
    const QString today = QString::fromStdString(text::dtoc(state()._xtoday, dateFormat()));
    DateFrom->setText(today);
    DateTo->setText(today);

    // Builds one code row and its lookup. Names grows with each call, so the call order fixes its
    // indexes: 0 is the custodian's name, 2 the company's.
    const auto codeRow = [&](const char* name, const QString& caption, const char* list, const char* table, const char* key,
                             const char* nameField) {
        auto* box = new framework::fgetkey(*this, form1(), QLatin1String(name));
        box->Label1->setText(QString());
        box->Text1->pshowform = QLatin1String(list);
        box->Text1->pshowselect = QLatin1String(table);
        box->Text1->pshowkey = QLatin1String(key);
        box->Text1->setByteWidth(10);
        auto* shown = new QLineEdit(form1());
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        Names.append(shown);
        const std::string sql = std::string("SELECT ") + nameField + " FROM " + table + " WHERE " + key + " = :code LIMIT 1";
        framework::CodeBox* text = box->Text1;
        // This handler outlives the function, so the box, the name field and the SQL are captured
        // by value; references to these locals would dangle.
        box->Text1->afterAccept = [this, text, shown, sql] {
            db::Params p;
            p.set("code", db::Value::character(text->text().trimmed().toStdString()));
            // A blank code runs no query. Blank and unknown codes both clear the name, so the last
            // one found does not linger.
            const auto v = text->text().trimmed().isEmpty() ? std::nullopt : session().queryValue(sql, p);
            shown->setText(v ? QString::fromStdString(v->text()) : QString());
        };
        auto* holder = new QWidget(form1());
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(box, 1);
        row->addWidget(shown, 1);
        addRow(layout, caption, holder);
        return box;
    };
    Keeperno = codeRow("Keeperno", QStringLiteral("保管人員"), "seekkeeper", "keeper", "keeperno", "keepname");
    Deptno = codeRow("Deptno", QStringLiteral("部門代號"), "seekdept", "dept", "deptno", "deptname");
    Titleno = codeRow("Titleno", QStringLiteral("公司代號"), "seekcompany", "company", "titleno", "titlename");
    Nkeeperno = codeRow("Nkeeperno", QStringLiteral("新保管人"), "seekkeeper", "keeper", "keeperno", "keepname");
    Ndeptno = codeRow("Ndeptno", QStringLiteral("新  部  門"), "seekdept", "dept", "deptno", "deptname");
    Titleno->Text1->setText(company_.trimmed());
    // Run by hand so that the name of the preset company shows as soon as the window opens.
    if (Titleno->Text1->afterAccept) Titleno->Text1->afterAccept();
}

// Copies the text and not a parsed date, so an unfinished start date is copied as it stands.
void assettin::copyStartToEnd() { DateTo->setText(DateFrom->text()); }

bool assettin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && (watched == DateTo || qobject_cast<framework::slabel*>(watched))) {
        copyStartToEnd();
        // Reporting the event as handled keeps the box's own context menu from opening over the
        // copied date.
        return true;
    }
    return QueryWindow::eventFilter(watched, event);
}

bool assettin::confirm() {
    const auto from = DateFrom->date();
    const auto to = DateTo->date();
    // Without two readable dates nothing is stored, and choice() stays as it was.
    if (!from || !to) return false;
    BatchFilter f;
    f.from = *from;
    f.to = *to;
    const auto code = [](const framework::fgetkey* box) { return box->Text1->text().trimmed().toStdString(); };
    f.keeperno = code(Keeperno);
    f.deptno = code(Deptno);
    f.titleno = code(Titleno);
    f.newKeeperno = code(Nkeeperno);
    f.newDeptno = code(Ndeptno);
    // Set last, from a filter that is complete; this is the one place that fills it, so a
    // cancelled window returns nothing.
    choice_ = f;
    return true;
}

}  // namespace orlex::slips
