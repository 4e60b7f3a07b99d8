// The posting slip print's table and head values.
#include "depreciation/forms/pasdepf.h"

#include <QVBoxLayout>
#include <algorithm>

#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {

// Prints one posting slip. The window offers the slip number from state().cTradeno, and the print
// setter calls run(), which reads the slip's lines into a temporary cursor, takes the head values
// from the first line and hands both to the report. The cursor is closed and the earlier alias
// selected again before run() returns.
pasdepf::pasdepf(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : stdforms(environment, QStringLiteral("pasdepf"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void pasdepf::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services) {
    pasdepf window(environment, services);
    window.start();
    window.exec();
}

void pasdepf::createMembers() {
    form1()->setWindowTitle(QStringLiteral("提列折舊列印報表"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("提列單號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasdep");
    Fgetkey1->Text1->pshowselect = QStringLiteral("asdep");
    Fgetkey1->Text1->pshowkey = QStringLiteral("tradeno");
    Fgetkey1->Text1->setByteWidth(10);
    Fgetkey1->Text1->setText(state().cTradeno.trimmed());
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Fgetkey1);
    layout->addWidget(Prtseter1);
}

void pasdepf::run(const framework::PrintRequest& request) {
    // Without a report service nothing is queried and no state is changed.
    if (!services_.reportOutput) return;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    // The decimals and the number mask go into the shared state first, because the report
    // variables further down read cAmopic from there.
    state().cAmodec = QString::number(decimals);
    state().cAmopic = QString::fromStdString(text::getimk(14, std::to_string(decimals)));
    db::Params p;
    p.set("tradeno", db::Value::character(text::rtrim(Fgetkey1->Text1->text().toStdString())));
    // A temporary alias keeps the result apart from the cursors already open in the shared
    // session. In the query, the left join and the coalesce calls keep a line whose asset is gone,
    // and the LIMIT 1 subqueries stop a repeated department or category code from multiplying
    // lines. The slip head is an inner join, so a line needs its asdep row to appear.
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // One row per line; a line whose asset, department or category is gone keeps its row.
    db::Cursor* rows = data.query(
        "SELECT i.tradeno, i.depcost, i.astno, i.secno, i.line_no, i.totcost, i.restcost, i.accdep, i.depmark, "
        "d.bdate, d.edate, d.deptno, d.kindno, d.datadate, coalesce(a.astname, '') AS astname, coalesce(a.unit, '') AS unit, "
        "coalesce((SELECT t.deptname FROM dept t WHERE t.deptno = d.deptno LIMIT 1), '') AS deptname, "
        "coalesce((SELECT k.kindname FROM astkind k WHERE k.kindno = d.kindno LIMIT 1), '') AS kindname "
        "FROM asdpitem i JOIN asdep d ON d.tradeno = i.tradeno LEFT JOIN asset a ON a.astno = i.astno "
        "WHERE i.tradeno = :tradeno ORDER BY i.line_no",
        p, alias, nullptr,
        {db::FieldDef::C("astname", 150), db::FieldDef::C("unit", 4), db::FieldDef::C("deptname", 20),
         db::FieldDef::C("kindname", 40)});
    if (rows) {
        using report::ReportValue;
        report::ReportVariables v;
        rows->goTop();
        // The head fields repeat on every line, so the first row is enough for them. For an
        // unknown or blank slip number there is no row: the texts become empty, the dates blank,
        // and the report still runs with no lines.
        const bool any = !rows->eof();
        const auto text = [&](const char* name, const char* field) {
            v.set(name, ReportValue::text(any ? rows->value(field).text() : std::string()));
        };
        const auto date = [&](const char* name, const char* field) {
            v.set(name, ReportValue::date(any ? rows->value(field).dateValue() : text::Date()));
        };
        text("cTradeno", "tradeno");
        text("cKindno", "kindno");
        text("cKindname", "kindname");
        text("cDeptno", "deptno");
        text("cDeptname", "deptname");
        date("dDatadate", "datadate");
        date("dBdate", "bdate");
        date("dEdate", "edate");
        v.set("cAmopic", ReportValue::text(state().cAmopic.toStdString()));
        v.set("nAmodec", ReportValue::number(text::Decimal(decimals)));
        v.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
        v.set(report::ReportOutput::kPageTotal.toStdString(), ReportValue::number(-1));
        services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpasdep1"), request.lnBpageno, request.lnEpageno,
                                              request.lcXr2exp_prg, v);
        // xReport2 receives the session and not the cursor, so the rows must stay open until it
        // returns.
        data.close(alias);
    }
    // The window shares its caller's session, so the caller's alias is selected again; if none was
    // selected, asdep_v is.
    if (!remembered.empty()) data.select(remembered);
    else data.select("asdep_v");
}

}  // namespace orlex::depreciation
