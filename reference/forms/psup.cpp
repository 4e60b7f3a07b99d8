/*
 * Prints the suppliers whose codes lie in a chosen range. createMembers builds the range and the
 * print setter, whose callback leads to run; run queries the rows into a temporary cursor and
 * gives them to the report output. The session is shared, so run notes the selected alias at the
 * start and selects it again at the end.
 */
#include "reference/forms/psup.h"

#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::reference {

psup::psup(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : stdforms(environment, QStringLiteral("psup"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void psup::createMembers() {
    form1()->setWindowTitle(QStringLiteral("廠商基本資料列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Pchoice_w1 = new framework::pchoice_w(*this, form1());
    Pchoice_w1->Slabel1->setText(QStringLiteral("廠商代號 從"));
    for (framework::bgetkey* box : {Pchoice_w1->xbeginno, Pchoice_w1->xendno}) {
        box->pshowform = QStringLiteral("seeksup");
        box->pshowselect = QStringLiteral("sup");
        box->pshowkey = QStringLiteral("supno");
        // Both ends pick from the same list in supn order.
        box->pshoworder = QStringLiteral("supn");
        box->setByteWidth(10);
    }
    Pchoice_w1->xbeginno->pdispvalue = 1;
    Pchoice_w1->xendno->pdispvalue = 2;
    Prtseter2 = new framework::prtseter(*this, services_, form1());
    Prtseter2->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Pchoice_w1);
    layout->addWidget(Prtseter2);
}

void psup::run(const framework::PrintRequest& request) {
    // Without a report output there is nothing to print to, so not even the query is run.
    if (!services_.reportOutput) return;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    // Cuts the code to its 10-byte width and drops trailing blanks, so "A001  " is compared as
    // "A001". Both bounds are included in the range.
    const auto bound = [](framework::bgetkey* box) {
        return db::Value::character(text::rtrim(text::big5Cut(box->text().toStdString(), 10)));
    };
    db::Params params;
    params.set("first", bound(Pchoice_w1->xbeginno));
    params.set("last", bound(Pchoice_w1->xendno));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // If the query gives no cursor, the report is skipped and just the selection is restored.
    if (db::Cursor* rows = data.query("SELECT * FROM sup WHERE supno BETWEEN :first AND :last ORDER BY supno COLLATE BIG5",
                                      params, alias)) {
        rows->goTop();
        report::ReportVariables variables;
        variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
        variables.set("_xtitle", report::ReportValue::text(state()._xtitle.toStdString()));
        services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpsup"), request.lnBpageno, request.lnEpageno,
                                              request.lcXr2exp_prg, variables);
        // xReport2 needs the rows, so the cursor is closed after it returns.
        data.close(alias);
    }
    if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::reference
