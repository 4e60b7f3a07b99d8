// The lending print's head values and lines.
#include "tracking/forms/pbrout.h"

#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/StringFunctions.h"

namespace orlex::tracking {

// Prints one stored lending slip. run has headValues turn the slip's row into report variables,
// then queries the lines with their assets and starts the report on them. Both queries take their
// number from broutno_ and read the tables as_brout and as_broitem, so unsaved edits in a calling
// form do not show. Their cursors get temporary aliases in the shared session and are closed
// again, after which run selects the alias that was current before.
pbrout::pbrout(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
               const QString& broutno)
    : stdforms(environment, QStringLiteral("pbrout"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services),
      broutno_(broutno) {}

void pbrout::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services,
                 const QString& broutno) {
    pbrout window(environment, services, broutno);
    window.start();
    window.exec();
}

void pbrout::createMembers() {
    form1()->setWindowTitle(QStringLiteral("出借單列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("出借單號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekbrout");
    Fgetkey1->Text1->pshowselect = QStringLiteral("as_brout");
    Fgetkey1->Text1->pshowkey = QStringLiteral("broutno");
    Fgetkey1->Text1->setText(broutno_.trimmed());
    // The box is for display: headValues and run read broutno_, so changing its text would not
    // change what is printed.
    Fgetkey1->setEnabled(false);
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    // The result of run is dropped here; the user learns of a slip without lines from the message
    // box.
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Fgetkey1);
    layout->addWidget(Prtseter1);
}

// Sets the same variables whether or not the slip is found. Without a row the texts are empty and
// the numbers and dates are default values, so the layout still finds each name.
report::ReportVariables pbrout::headValues() {
    using report::ReportValue;
    report::ReportVariables v;
    db::DataSession& data = session();
    db::Params p;
    p.set("b", db::Value::character(text::rtrim(broutno_.toStdString())));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // The names come from subselects, so a custodian or company code without a master row gives an
    // empty name; an inner join would lose the slip itself. The field definitions give these
    // computed columns their type and width.
    db::Cursor* head = data.query(
        "SELECT b.*, coalesce((SELECT k.keepname FROM keeper k WHERE k.keeperno = b.keeperno LIMIT 1), '') AS keepname, "
        "coalesce((SELECT c.titlename FROM company c WHERE c.titleno = b.titleno LIMIT 1), '') AS titlename "
        "FROM as_brout b WHERE b.broutno = :b LIMIT 1",
        p, alias, nullptr, {db::FieldDef::C("keepname", 10), db::FieldDef::C("titlename", 100)});
    // A null cursor skips both calls, and the comma makes goTop run before eof is asked.
    const bool found = head && (head->goTop(), !head->eof());
    const auto field = [&](const char* name) { return found ? head->value(name) : db::Value::character(""); };
    // Inside the lambda text:: still means the namespace, because a name before :: is not matched
    // against variables.
    const auto text = [&](const char* name, const char* source) { v.set(name, ReportValue::text(text::rtrim(field(source).text()))); };
    text("cBroutno", "broutno");
    text("cKeeperno", "keeperno");
    text("cKeepername", "keepname");
    // For n = 2 the field brchkno2 goes into nBrchkno2. found is tested here as well because field
    // falls back to a blank character value, which is no number.
    for (int n = 1; n <= 4; ++n) {
        const std::string f = "brchkno" + std::to_string(n);
        v.set("nBrchkno" + std::to_string(n), ReportValue::number(found ? field(f.c_str()).number() : text::Decimal()));
    }
    text("cBrnote", "brnote");
    v.set("dTradedate", ReportValue::date(found ? field("tradedate").dateValue() : text::Date()));
    v.set("dBkindate", ReportValue::date(found ? field("bkindate").dateValue() : text::Date()));
    text("cOkdoc", "okdoc");
    text("cTitleno", "titleno");
    text("cTitlename", "titlename");
    text("cRem", "rem");
    v.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
    if (head) data.close(alias);
    return v;
}

bool pbrout::run(const framework::PrintRequest& request) {
    db::DataSession& data = session();
    // Noted before headValues runs, since that opens and closes a cursor of its own.
    const std::string remembered = data.selectedAlias();
    report::ReportVariables variables = headValues();
    variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
    db::Params p;
    p.set("b", db::Value::character(text::rtrim(broutno_.toStdString())));
    // The left join below keeps a line whose asset row is gone, with its asset columns blank.
    // Lines that share a line_no are put in order by _recno.
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("F")).toStdString();
    // The asset's custodian is told apart from the line's as asset_keeperno.
    db::Cursor* lines = data.query(
        "SELECT i.*, coalesce(a.astname, '') AS astname, coalesce(a.astspec, '') AS astspec, coalesce(a.deptno, '') AS deptno, "
        "coalesce(a.keeperno, '') AS asset_keeperno, coalesce(a.getdate, '') AS getdate, coalesce(a.unit, '') AS unit, "
        "coalesce(a.inplace, '') AS inplace FROM as_broitem i LEFT JOIN asset a ON a.astno = i.astno "
        "WHERE i.broutno = :b ORDER BY i.line_no, i._recno",
        p, alias, nullptr,
        {db::FieldDef::C("astname", 150), db::FieldDef::C("astspec", 20), db::FieldDef::C("deptno", 10),
         db::FieldDef::C("asset_keeperno", 10), db::FieldDef::D("getdate"), db::FieldDef::C("unit", 4),
         db::FieldDef::C("inplace", 60)});
    bool printed = false;
    // A null cursor and an empty one get the same message. With lines but no report output
    // service, run returns false without a message.
    if (!lines || lines->count() == 0) {
        messages().msgbox(QStringLiteral("S 無列印明細"));
    } else if (services_.reportOutput) {
        // The report output is given the session rather than this cursor, so the cursor is set to
        // its first row and stays open until xReport2 has returned.
        lines->goTop();
        services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpbrout"), request.lnBpageno, request.lnEpageno,
                                              request.lcXr2exp_prg, variables);
        printed = true;
    }
    if (lines) data.close(alias);
    if (!remembered.empty()) data.select(remembered);
    return printed;
}

}  // namespace orlex::tracking
