// The chart print's rows and its run.
#include "accounting/forms/pitems.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/report/output/ReportOutput.h"
#include "platform/text/Big5.h"
#include "platform/text/StringFunctions.h"

namespace orlex::accounting {

// Prints the chart of accounts for a range of codes, from a window that works in its caller's data
// session. createMembers() offers the lowest and the highest stored code as the range and gives
// run() to the print control. run() turns the two bounds and the balance choice into one query,
// prints the resulting cursor through the layout rpitems and closes it. The alias selected on
// entry is selected again at the end, so the caller finds its session as it left it.
pitems::pitems(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : stdforms(environment, QStringLiteral("pitems"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void pitems::ask(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services) {
    pitems window(environment, services);
    window.start();
    window.exec();
}

void pitems::createMembers() {
    form1()->setWindowTitle(QStringLiteral("會計科目資料列印"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* layout = new QVBoxLayout(form1());
    Pchoice_w1 = new framework::pchoice_w(*this, form1());
    Pchoice_w1->Slabel1->setText(QStringLiteral("科目代號 從"));
    for (framework::bgetkey* box : {Pchoice_w1->xbeginno, Pchoice_w1->xendno}) {
        box->pshowform = QStringLiteral("seekitem");
        box->pshowselect = QStringLiteral("items");
        box->pshowkey = QStringLiteral("itemno");
        box->pshoworder = QStringLiteral("itemsn");
        // The same eight bytes that run() cuts the bounds to.
        box->setByteWidth(8);
    }
    // Lowest or highest code in Big5 order, the order the report is sorted in; an empty chart
    // leaves the box empty. The argument is pasted into the SQL text, so it has to stay a fixed
    // word like the two passed below.
    const auto extreme = [this](const char* order) {
        const auto v = session().queryValue(std::string("SELECT itemno FROM items ORDER BY itemno COLLATE BIG5 ") + order + " LIMIT 1");
        return v ? QString::fromStdString(v->text()) : QString();
    };
    Pchoice_w1->xbeginno->setText(extreme("ASC"));
    Pchoice_w1->xendno->setText(extreme("DESC"));
    auto* kind = new QGroupBox(QStringLiteral("資料型態"), form1());
    auto* kindLayout = new QHBoxLayout(kind);
    Balanced = new QRadioButton(QStringLiteral("有餘額"), kind);
    All = new QRadioButton(QStringLiteral("全 部"), kind);
    // Radio buttons under one parent exclude each other in Qt, so run() needs to ask this one
    // alone.
    Balanced->setChecked(true);
    kindLayout->addWidget(Balanced);
    kindLayout->addWidget(All);
    Prtseter1 = new framework::prtseter(*this, services_, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    layout->addWidget(Pchoice_w1);
    layout->addWidget(kind);
    layout->addWidget(Prtseter1);
}

void pitems::run(const framework::PrintRequest& request) {
    if (!services_.reportOutput) return;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const auto bound = [](framework::bgetkey* box) { return text::rtrim(text::big5Cut(box->text().toStdString(), 8)); };
    const std::string first = bound(Pchoice_w1->xbeginno), last = bound(Pchoice_w1->xendno);
    const bool withBalance = Balanced->isChecked();
    db::Params p;
    p.set("first", db::Value::character(first));
    p.set("last", db::Value::character(last));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    // The names come from subqueries and not from joins: an account of an unknown kind or
    // department still prints, with a blank name, and a doubled kind row does not double the
    // account. With the balance choice, 5000 against 5000 is left out and 5000 against 0 is
    // printed. kindname and deptname are computed, so their widths are given here.
    db::Cursor* rows = data.query(
        "SELECT i.*, coalesce((SELECT k.kindname FROM kind k WHERE k.kindno = i.kindno LIMIT 1), '') AS kindname, "
        "coalesce((SELECT d.deptname FROM dept d WHERE d.deptno = i.deptno LIMIT 1), '') AS deptname "
        "FROM items i WHERE i.itemno >= :first AND i.itemno <= :last" +
            std::string(withBalance ? " AND i.remaina - i.remainb <> 0" : "") + " ORDER BY i.itemno COLLATE BIG5",
        p, alias, nullptr, {db::FieldDef::C("kindname", 14), db::FieldDef::C("deptname", 20)});
    if (!rows) return;
    rows->goTop();
    using report::ReportValue;
    report::ReportVariables variables;
    variables.set("cPtype", ReportValue::text(withBalance ? "有餘額" : "全部"));
    const std::string decimals = text::rtrim(state().getmark(242, 1).toStdString());
    variables.set("cPridec", ReportValue::text(decimals));
    // A blank mark gives 0, "3" gives 3 and "7" is held to 4. Text that does not begin with a
    // number counts as 0 through atoi.
    variables.set("nPridec", ReportValue::number(decimals.empty() ? 0 : std::clamp(std::atoi(decimals.c_str()), 0, 4)));
    variables.set("cBitemno", ReportValue::text(first));
    variables.set("cEitemno", ReportValue::text(last));
    variables.set("_xtitle", ReportValue::text(state()._xtitle.toStdString()));
    variables.set(report::ReportOutput::kPageTotal.toStdString(), ReportValue::number(-1));
    services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpitems"), request.lnBpageno, request.lnEpageno,
                                          request.lcXr2exp_prg, variables);
    data.close(alias);
    if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::accounting
