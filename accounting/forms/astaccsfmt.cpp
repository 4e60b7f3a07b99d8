// Criteria and the slip query of the transfer query window.
#include "accounting/forms/astaccsfmt.h"

#include <QHBoxLayout>

#include "core/common/TempFiles.h"
#include "framework/RangeRow.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

astaccsfmt::astaccsfmt(const framework::FormEnvironment& environment)
    : QueryWindow(environment, QStringLiteral("astaccsfmt"), QStringLiteral("資產提列折舊轉帳查詢視窗")) {}

// The answer travels through the state and not through a member, so it is read after run has
// returned and while the window still exists.
QString astaccsfmt::ask(const framework::FormEnvironment& environment) {
    astaccsfmt window(environment);
    window.run();
    return window.state().cAstaccno;
}

// The width of 10 bytes matches the padding in confirm, so a typed slip number never has to be cut
// there.
framework::fgetkey* astaccsfmt::codeBox(const QString& name, const QString& caption, const QString& list,
                                        const QString& table, const QString& key) {
    auto* box = new framework::fgetkey(*this, form1(), name);
    box->Label1->setText(caption);
    box->Text1->pshowform = list;
    box->Text1->pshowselect = table;
    box->Text1->pshowkey = key;
    box->Text1->setByteWidth(10);
    return box;
}

// Pairs a code box with a read-only name box and returns the row holding both. table, key and
// field go straight into the SQL text and are kept as bare pointers by the handler, so pass string
// literals only; the typed code itself is bound as a parameter.
QWidget* astaccsfmt::withName(framework::fgetkey* box, QLineEdit*& name, const char* table, const char* key,
                              const char* field) {
    name = new QLineEdit(form1());
    name->setReadOnly(true);
    name->setFocusPolicy(Qt::NoFocus);
    QLineEdit* shown = name;
    box->Text1->afterAccept = [this, box, shown, table, key, field] {
        const std::string code = text::rtrim(box->Text1->text().toStdString());
        db::Params p;
        p.set("code", db::Value::character(code));
        // A blank code runs no query. Like an unknown code it gives no value, so the name left
        // from an earlier code is cleared.
        const auto v = code.empty() ? std::nullopt
                                    : session().queryValue(std::string("SELECT ") + field + " FROM " + table + " WHERE " +
                                                               key + " = :code LIMIT 1",
                                                           p);
        shown->setText(v ? QString::fromStdString(v->text()) : QString());
    };
    auto* row = new QWidget(form1());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(box, 1);
    line->addWidget(name, 1);
    return row;
}

void astaccsfmt::createCriteria(QGridLayout& layout) {
    Astaccno = codeBox(QStringLiteral("Astaccno"), QStringLiteral("轉帳單號"), QStringLiteral("seekastacc"),
                       QStringLiteral("astacc"), QStringLiteral("astaccno"));
    addRow(layout, QString(), Astaccno);
    Kindno = codeBox(QStringLiteral("Kindno"), QStringLiteral("資產類別"), QStringLiteral("seekastk"), QStringLiteral("astkind"),
                     QStringLiteral("kindno"));
    addRow(layout, QString(), withName(Kindno, Kindname, "astkind", "kindno", "kindname"));
    Deptno = codeBox(QStringLiteral("Deptno"), QStringLiteral("所屬部門"), QStringLiteral("seekdept"), QStringLiteral("dept"),
                     QStringLiteral("deptno"));
    addRow(layout, QString(), withName(Deptno, Deptname, "dept", "deptno", "deptname"));

    DatadateFrom = new framework::StrictDateBox(*this, form1(), QStringLiteral("DatadateFrom"));
    DatadateTo = new framework::StrictDateBox(*this, form1(), QStringLiteral("DatadateTo"));
    auto* range = new QWidget(form1());
    framework::layOutRange(range, new framework::slabel(range), DatadateFrom, new framework::slabel(range), DatadateTo);
    // The two captions are reached by object name, so this must come after layOutRange and both
    // names must exist under the range widget.
    range->findChild<framework::slabel*>(QStringLiteral("Slabel1"))->setText(QStringLiteral("從"));
    range->findChild<framework::slabel*>(QStringLiteral("Slabel2"))->setText(QStringLiteral("至"));
    addRow(layout, QStringLiteral("轉帳日期"), range);
    // From the empty date to the latest transfer on file.
    const auto latest = session().queryValue("SELECT max(datadate) FROM astacc WHERE datadate <> ''");
    const std::optional<text::Date> last = latest ? text::Date::fromDtos(latest->text()) : std::nullopt;
    // With no dated slip on file the box stays empty, which confirm reads as no upper limit.
    if (last && !last->isEmpty()) DatadateTo->setText(QString::fromStdString(text::dtoc(*last, dateFormat())));
}

bool astaccsfmt::confirm() {
    const std::string number = text::rtrim(Astaccno->Text1->text().toStdString());
    // The answer is written before anything else is decided: "A12" becomes "A12" and seven blanks,
    // and an empty box gives ten blanks. Those blanks stand if the query below yields no cursor.
    state().cAstaccno = QString::fromStdString(text::big5Pad(number, 10));
    if (!number.empty()) return true;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    db::Params p;
    p.set("from", db::Value::date(DatadateFrom->date().value_or(text::Date())));
    const std::optional<text::Date> to = DatadateTo->date();
    // Dates are compared as yyyymmdd text, and "99999999" sorts after every such date, so an empty
    // end box leaves the range open at the top.
    p.set("to", to && !to->isEmpty() ? db::Value::date(*to) : db::Value::character("99999999"));
    std::string sql =
        "SELECT astaccno, datadate, kindname, deptname FROM astacc WHERE datadate >= :from AND datadate <= :to";
    const std::string kind = text::rtrim(Kindno->Text1->text().toStdString());
    const std::string dept = text::rtrim(Deptno->Text1->text().toStdString());
    // A condition and its parameter are added together, so an empty box neither narrows the list
    // nor leaves an unbound name in the SQL.
    if (!kind.empty()) {
        p.set("kind", db::Value::character(kind));
        sql += " AND kindno = :kind";
    }
    if (!dept.empty()) {
        p.set("dept", db::Value::character(dept));
        sql += " AND deptno = :dept";
    }
    // A temporary alias keeps this result apart from the cursors the caller already has open in
    // the shared session. It is closed again once the list has returned.
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    if (db::Cursor* found = data.query(sql + " ORDER BY astaccno COLLATE BIG5", p, alias)) {
        found->goTop();
        state().cAstaccno = pickList(QStringLiteral("lookastacc"));
        data.close(alias);
    }
    // The caller's selected alias is put back after the temporary cursor has gone; if nothing was
    // selected there is nothing to restore.
    if (!remembered.empty()) data.select(remembered);
    return true;
}

// Padded to 10 like a slip number, so a cancelled window differs from the ten blanks of an empty
// result while the answer keeps its width.
void astaccsfmt::cancelled() { state().cAstaccno = QStringLiteral("NOSHOW    "); }

}  // namespace orlex::accounting
