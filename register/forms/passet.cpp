// The asset slip print's window, print cursor and run method.
#include "register/forms/passet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/report/engine/ReportVariables.h"
#include "platform/text/NumberMask.h"
#include "register/AssetNumbering.h"

namespace orlex::assets {

passet::passet(const framework::FormEnvironment& environment, const AssetPrintServices& services)
    : stdforms(environment, QStringLiteral("passet"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void passet::run() {
    start();
    exec();
}

std::string passet::printQuery() {
    return "SELECT a.*, c.condname AS condname, k.kindname AS kindname, d.deptname AS deptname, "
           "t.titlename AS titlename, s.supname AS supname, p.keepname AS keepname FROM asset a "
           "LEFT JOIN usecond c ON c.condno = a.condno "
           "LEFT JOIN astkind k ON k.kindno = a.kindno "
           "LEFT JOIN dept d ON d.deptno = a.deptno "
           "LEFT JOIN company t ON t.titleno = a.titleno "
           "LEFT JOIN sup s ON s.supno = a.supno "
           "LEFT JOIN keeper p ON p.keeperno = a.keeperno "
           "WHERE a.astno = :n ORDER BY a.astno";
}

void passet::createMembers() {
    form1()->setWindowTitle(QStringLiteral("資產增加單列印"));
    form1()->setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(form1());
    Fgetkey1 = new framework::fgetkey(*this, form1());
    Fgetkey1->Label1->setText(QStringLiteral("資產編號"));
    Fgetkey1->Text1->pshowform = QStringLiteral("seekasset");
    Fgetkey1->Text1->pshowselect = QStringLiteral("asset");
    Fgetkey1->Text1->pshowkey = QStringLiteral("astno");
    Fgetkey1->Text1->pshoworder = QStringLiteral("assetn");
    Fgetkey1->Text1->setByteWidth(kAssetNumberWidth);
    Fgetkey1->Text1->setText(state().cAstno.trimmed());
    layout->addWidget(Fgetkey1);
    Prtseter1 = new framework::prtseter(*this, services_.printSetter, form1());
    Prtseter1->setRunMethod([this](const framework::PrintRequest& request) { print(request); });
    layout->addWidget(Prtseter1);
}

void passet::print(const framework::PrintRequest& request) {
    if (!services_.reportOutput) return;
    db::DataSession& s = session();
    const std::string previous = s.selectedAlias();
    const QString decimals = state().getmark(201, 1);
    report::ReportVariables variables;
    variables.set("cPridec", report::ReportValue::text(decimals.toStdString()));
    variables.set("cPripic", report::ReportValue::text(text::getimk(14, decimals.toStdString())));
    variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
    variables.set("_xtitle", report::ReportValue::text(state()._xtitle.toStdString()));
    variables.set("_xtoday", report::ReportValue::date(state()._xtoday));

    const QString number = Fgetkey1->Text1->text().trimmed();
    db::Params p;
    p.set("n", db::Value::character(number.toStdString()));
    core::TempFiles temp(state());
    const std::string alias = temp.tempfile(QStringLiteral("C")).toStdString();
    db::DbResult built;
    db::Cursor* rows = s.query(printQuery(), p, alias, &built);
    if (!rows) {
        messages().msgbox(QStringLiteral("W") + QString::fromStdString(built.message));
    } else {
        rows->goTop();
        services_.reportOutput(s).xReport2(request.lnPrint, QStringLiteral("rpasset"), request.lnBpageno,
                                           request.lnEpageno, request.lcXr2exp_prg, variables);
    }
    s.close(alias);
    if (!previous.empty()) s.select(previous);
}

}  // namespace orlex::assets
