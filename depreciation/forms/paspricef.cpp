// The plan print's head values and its rows.
#include "depreciation/forms/paspricef.h"

#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::depreciation {

// Prints the depreciation plan of one asset. The window offers the asset number from
// state().cAstno, and the print setter calls run(). That method puts the number format into the
// shared state, lets headValues() build the report variables from the plan and its asset, then
// opens the plan's rows and starts the report. Both steps use temporary cursors that are closed
// again.
paspricef::paspricef(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : stdforms(environment, QStringLiteral("paspricef"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void paspricef::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services) {
    paspricef window(environment, services);
    window.start();
    window.exec();
}

void paspricef::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資產折舊攤提單列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("資產編號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasprice");
    Fgetkey1->Text1->pshowselect = QStringLiteral("asprice");
    Fgetkey1->Text1->pshowkey = QStringLiteral("astno");
    Fgetkey1->Text1->setByteWidth(20);
    Fgetkey1->Text1->setText(state().cAstno.trimmed());
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Fgetkey1);
    layout->addWidget(Prtseter1);
}

// Reads the plan head with its asset and turns it into report variables. The left join keeps a
// plan whose asset is gone. If no plan is found, the same variables are still set, with empty
// texts, blank dates and zeros, so the layout finds each name.
report::ReportVariables paspricef::headValues(const QString& astno) {
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    using report::ReportValue;
    report::ReportVariables v;
    const auto text = [&](const char* name, const std::string& value) { v.set(name, ReportValue::text(value)); };
    const auto number = [&](const char* name, text::Decimal value) { v.set(name, ReportValue::number(value)); };
    const std::string key = text::rtrim(astno.toStdString());
    db::Params p;
    p.set("astno", db::Value::character(key));
    db::DataSession& data = session();
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::Cursor* head = data.query(
        "SELECT p.astno, p.deptype, p.sectype, p.depsec, p.deprate, a.astname, a.astspec, a.getdate, a.datadate, a.totcost, "
        "a.restcost, a.tdepcost, a.kindno, a.condno, a.tradeqty, "
        "(SELECT k.kindname FROM astkind k WHERE k.kindno = a.kindno LIMIT 1) AS kindname, "
        "(SELECT u.condname FROM usecond u WHERE u.condno = a.condno LIMIT 1) AS condname "
        "FROM asprice p LEFT JOIN asset a ON a.astno = p.astno WHERE p.astno = :astno LIMIT 1",
        p, alias, nullptr, {db::FieldDef::C("kindname", 40), db::FieldDef::C("condname", 20)});
    // The comma expression moves to the first row before eof() is read, and a failed query counts
    // as not found.
    const bool found = head && (head->goTop(), !head->eof());
    const auto field = [&](const char* name) { return found ? head->value(name) : db::Value::character(""); };
    text("cAstno", field("astno").text());
    text("cAstname", field("astname").text());
    text("cAstspec", field("astspec").text());
    v.set("dGetdate", ReportValue::date(found ? field("getdate").dateValue() : text::Date()));
    v.set("dDatadate", ReportValue::date(found ? field("datadate").dateValue() : text::Date()));
    const text::Decimal totcost = found ? field("totcost").number() : text::Decimal();
    const text::Decimal restcost = found ? field("restcost").number() : text::Decimal();
    const text::Decimal tdepcost = found ? field("tdepcost").number() : text::Decimal();
    number("nTotcost", totcost);
    number("nRestcost", restcost);
    number("nTdepcost", tdepcost);
    // Cost less accumulated depreciation; the next value also takes off the residual. With a cost
    // of 120000, 20000 depreciated and a residual of 10000 they are 100000 and 90000. Neither is
    // held at zero.
    number("nNowprice", totcost - tdepcost);
    number("nNodep", totcost - tdepcost - restcost);
    const text::Decimal deptype = found ? field("deptype").number() : text::Decimal();
    number("nDeptype", deptype);
    number("nSectype", found ? field("sectype").number() : text::Decimal());
    number("nDepsec", found ? field("depsec").number() : text::Decimal());
    // The rate is printed for deptype 2 alone, with four decimals, so 0.2 shows as 0.2000. Other
    // types get an empty text, which removes the label along with the number.
    text("cDeprate", deptype == text::Decimal(2) ? "折舊率:" + field("deprate").number().toString(4) : std::string());
    text("cKindno", field("kindno").text());
    text("cAstkindname", field("kindname").text());
    text("cCondno", field("condno").text());
    text("cCondname", field("condname").text());
    number("nTradeqty", found ? field("tradeqty").number() : text::Decimal());
    // Taken from the shared state, so run() must have set cPridec and cPripic before it calls this
    // method.
    text("cPridec", state().cPridec.toStdString());
    text("cPripic", state().cPripic.toStdString());
    number("nPridec", text::Decimal(decimals));
    text("_xtitle", state()._xtitle.toStdString());
    // Closed after the last field has been read; a failed query leaves no cursor to close.
    if (head) data.close(alias);
    return v;
}

void paspricef::run(const framework::PrintRequest& request) {
    if (!services_.reportOutput) return;
    db::DataSession& data = session();
    // Noted before headValues(), because that method already opens and closes a cursor of its own
    // and could change the selection.
    const std::string remembered = data.selectedAlias();
    const int decimals = std::clamp(state().getmark(201, 1).toInt(), 0, 4);
    state().cPridec = QString::number(decimals);
    state().cPripic = QString::fromStdString(text::getimk(14, std::to_string(decimals)));
    // Cut or padded to the 20 Big5 bytes of the field; the queries trim the trailing blanks off
    // again before they compare.
    const QString astno = QString::fromStdString(text::big5Pad(Fgetkey1->Text1->text().toStdString(), 20));
    report::ReportVariables variables = headValues(astno);
    variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
    db::Params p;
    p.set("astno", db::Value::character(text::rtrim(astno.toStdString())));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // The rows print in secno order. If this query fails, no report is started, though the format
    // in the state has changed already.
    if (db::Cursor* rows = data.query("SELECT * FROM aspitem WHERE astno = :astno ORDER BY secno", p, alias)) {
        rows->goTop();
        services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpasprice1"), request.lnBpageno,
                                              request.lnEpageno, request.lcXr2exp_prg, variables);
        // The report works through the session, so the plan rows are released after it has
        // finished.
        data.close(alias);
    }
    if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::depreciation
