// The stock-take print's head values and lines.
#include "tracking/forms/pchkas.h"

#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/StringFunctions.h"

namespace orlex::tracking {

// Prints one stock-take slip from the stored tables chkas and chkaitem. The number standing in the
// box when the print is run decides which slip it is; the one given to the constructor only fills
// the box. run has headValues read the slip's row into report variables, queries the lines with
// their assets, and lets the checkbox decide both their order and the layout. The cursors of both
// queries have temporary aliases in the shared session and are closed again before another cursor
// is selected.
pchkas::pchkas(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
               const QString& tradeno)
    : stdforms(environment, QStringLiteral("pchkas"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services),
      tradeno_(tradeno) {}

void pchkas::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                 const QString& tradeno) {
    pchkas window(environment, services, tradeno);
    window.start();
    window.exec();
}

void pchkas::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資產盤點單列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("盤點單號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekchkas");
    Fgetkey1->Text1->pshowselect = QStringLiteral("chkas");
    Fgetkey1->Text1->pshowkey = QStringLiteral("tradeno");
    Fgetkey1->Text1->pshoworder = QString();
    Fgetkey1->Text1->setByteWidth(10);
    Fgetkey1->Text1->setText(tradeno_.trimmed());
    ByKind = new QCheckBox(QStringLiteral("資產類別分張"), form1());
    ByKind->setObjectName(QStringLiteral("Check1"));
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Fgetkey1);
    layout->addWidget(ByKind);
    layout->addWidget(Prtseter1);
}

// Works on the number run has prepared and does not look at the box again. A number without a slip
// gives the same variables, with empty texts and a default date.
report::ReportVariables pchkas::headValues(const std::string& tradeno) {
    using report::ReportValue;
    report::ReportVariables v;
    db::Params p;
    p.set("t", db::Value::character(tradeno));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    const char* name = "coalesce((SELECT k.keepname FROM keeper k WHERE k.keeperno = h.%s LIMIT 1), '')";
    // Puts a column name in place of the %s by plain string replacement: "chkpno" yields a
    // subselect on k.keeperno = h.chkpno. The template must keep its %s, since replace throws when
    // find gives no position.
    const auto keepname = [name](const char* field) {
        std::string s(name);
        s.replace(s.find("%s"), 2, field);
        return s;
    };
    // Only column names written in this method enter the SQL text; the slip number is bound as :t.
    // As subselects, the two name lookups can neither drop nor repeat the slip's row when a code
    // has no keeper row.
    db::Cursor* head = session().query("SELECT h.*, " + keepname("chkpno") + " AS chkpname, " + keepname("schkpno") +
                                           " AS schkpname FROM chkas h WHERE h.tradeno = :t LIMIT 1",
                                       p, alias, nullptr, {db::FieldDef::C("chkpname", 10), db::FieldDef::C("schkpname", 10)});
    const bool found = head && (head->goTop(), !head->eof());
    // found is tested before head is touched, so a null cursor is not dereferenced.
    const auto text = [&](const char* variable, const char* field) {
        v.set(variable, ReportValue::text(found ? text::rtrim(head->value(field).text()) : std::string()));
    };
    text("lcTradeno", "tradeno");
    v.set("ldDatadate", ReportValue::date(found ? head->value("datadate").dateValue() : text::Date()));
    text("lcChkpno", "chkpno");
    text("lcChkpname", "chkpname");
    text("lcSchkpno", "schkpno");
    text("lcSchkpname", "schkpname");
    v.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
    // The report gets these values as variables, so the row's cursor is no longer needed once they
    // are set.
    if (head) session().close(alias);
    return v;
}

void pchkas::run(const framework::PrintRequest& request) {
    db::DataSession& data = session();
    // Taken before headValues, which opens a cursor in the same session.
    const std::string remembered = data.selectedAlias();
    // Padded to ten and trimmed again: "A001" grows by six blanks and comes back as "A001". Blanks
    // typed behind the number therefore do not reach the comparison.
    const std::string tradeno = text::rtrim(text::padr(Fgetkey1->Text1->text().toStdString(), 10));
    // Read once, because the row order and the layout have to agree: only the order by kindno
    // first brings the lines of one category together for rpchkas2. Without the check the lines
    // keep the slip's own order and go to rpchkas.
    const bool byKind = ByKind->isChecked();
    report::ReportVariables variables = headValues(tradeno);
    variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
    db::Params p;
    p.set("t", db::Value::character(tradeno));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("F")).toStdString();
    // A coalesce drops the fields' own collation: the texts are ordered in Big5 as the
    // tables' keys are.
    const std::string order = byKind ? "coalesce(a.kindno, '') COLLATE BIG5, coalesce(a.deptno, '') COLLATE BIG5, "
                                       "coalesce(a.astname, '') COLLATE BIG5, i.line_no"
                                     : "i.line_no";
    // The left join keeps a counted line whose asset row is gone, with blank texts and zero costs.
    // _recno is added behind either order, so two lines that tie on everything before it still
    // come out in a fixed sequence. The field definitions give the computed columns their types,
    // such as four decimals for the costs.
    db::Cursor* lines = data.query(
        "SELECT i.*, coalesce(a.astname, '') AS astname, coalesce(a.astspec, '') AS astspec, coalesce(a.deptno, '') AS deptno, "
        "coalesce(a.titleno, '') AS titleno, coalesce(a.keeperno, '') AS keeperno, coalesce(a.getdate, '') AS getdate, "
        "coalesce(a.unit, '') AS unit, coalesce(a.inplace, '') AS inplace, coalesce(a.kindno, '') AS kindno, "
        "coalesce(a.getcost, 0) AS getcost, coalesce(a.inccost, 0) AS inccost, coalesce(a.descost, 0) AS descost, "
        "coalesce(a.totcost, 0) AS totcost, "
        "coalesce((SELECT k.kindname FROM astkind k WHERE k.kindno = a.kindno LIMIT 1), '') AS kindname "
        "FROM chkaitem i LEFT JOIN asset a ON a.astno = i.astno WHERE i.tradeno = :t ORDER BY " +
            order + ", i._recno",
        p, alias, nullptr,
        {db::FieldDef::C("astname", 150), db::FieldDef::C("astspec", 20), db::FieldDef::C("deptno", 10),
         db::FieldDef::C("titleno", 10), db::FieldDef::C("keeperno", 10), db::FieldDef::D("getdate"),
         db::FieldDef::C("unit", 4), db::FieldDef::C("inplace", 60), db::FieldDef::C("kindno", 10),
         db::FieldDef::N("getcost", 14, 4), db::FieldDef::N("inccost", 14, 4), db::FieldDef::N("descost", 14, 4),
         db::FieldDef::N("totcost", 14, 4), db::FieldDef::C("kindname", 40)});
    // The number of rows is not tested, so a slip without lines still goes to the report. A null
    // cursor or a missing report output service ends the print without a message.
    if (lines && services_.reportOutput) {
        lines->goTop();
        services_.reportOutput(data).xReport2(request.lnPrint, byKind ? QStringLiteral("rpchkas2") : QStringLiteral("rpchkas"),
                                              request.lnBpageno, request.lnEpageno, request.lcXr2exp_prg, variables);
    }
    if (lines) data.close(alias);
    // The slip form's header cursor takes precedence over the alias noted at the start, which is
    // selected only when chkas_v is not open in this session.
    if (data.cursor("chkas_v")) data.select("chkas_v");
    else if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::tracking
