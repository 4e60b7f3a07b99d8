/*
 * Lets the user set three ranges and prints the asno rows that fall inside them all. createMembers
 * builds the range controls and hands the print setter a callback; the setter's request then
 * arrives in run. There the ranges become query parameters, the rows go into a temporary cursor,
 * and the report is produced from that cursor through the rpasno layout. The number picture is put
 * into the shared state while the controls are built and read back when printing, so createMembers
 * has to come before run.
 */
#include "reference/forms/pasno.h"

#include <QVBoxLayout>

#include "core/common/TempFiles.h"
#include "platform/text/Big5.h"
#include "platform/text/NumberMask.h"
#include "platform/text/StringFunctions.h"

namespace orlex::reference {

pasno::pasno(const framework::FormEnvironment& environment, const framework::PrintSetterServices& services)
    : stdforms(environment, QStringLiteral("pasno"), SessionKind::Shared, int(framework::EditState::Edit)),
      services_(services) {}

void pasno::createMembers() {
    form1()->setWindowTitle(QStringLiteral("財物分類明細表"));
    form1()->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // The decimals come from a stored mark and feed both the count and the comma picture, which
    // keeps the two in step.
    const int decimals = state().marks.getmark(201, 1).toInt();
    state().cAmodec = QString::number(decimals);
    state().cAmopic = QString::fromStdString(text::getpiccomma(13, decimals));

    auto* layout = new QVBoxLayout(form1());
    Pchoice_x1 = new framework::pchoice_x(*this, form1());
    Pchoice_x1->Slabel1->setText(QStringLiteral("使用年限 從"));
    Pchoice_x1->xbeginno->setText(QStringLiteral("0"));
    Pchoice_x1->xendno->setText(QStringLiteral("99"));
    // Sets up one code range. Both ends get the same pick list, table, key and width, and differ
    // only in pdispvalue, which selects the lowest stored code for the start and the highest for
    // the end.
    const auto codes = [this](const QString& name, const QString& caption, const QString& list, const QString& table,
                              const QString& key, int width) {
        auto* range = new framework::pchoice_w(*this, form1(), name);
        range->Slabel1->setText(caption);
        for (framework::bgetkey* box : {range->xbeginno, range->xendno}) {
            box->pshowform = list;
            box->pshowselect = table;
            box->pshowkey = key;
            box->setByteWidth(width);
        }
        range->xbeginno->pdispvalue = 1;
        range->xendno->pdispvalue = 2;
        return range;
    };
    Pchoice_w1 = codes(QStringLiteral("Pchoice_w1"), QStringLiteral("資產類別 從"), QStringLiteral("seekastkind"),
                       QStringLiteral("astkind"), QStringLiteral("kindno"), 10);
    Pchoice_w2 = codes(QStringLiteral("Pchoice_w2"), QStringLiteral("分類代號 從"), QStringLiteral("seekasno"),
                       QStringLiteral("asno"), QStringLiteral("asfixno"), 20);
    Prtseter2 = new framework::prtseter(*this, services_, form1());
    Prtseter2->setRunMethod([this](const framework::PrintRequest& request) { run(request); });
    // The list type is spelled out because the pointers have different classes; its order is the
    // order on the screen.
    for (QWidget* w : std::initializer_list<QWidget*>{Pchoice_x1, Pchoice_w1, Pchoice_w2, Prtseter2}) layout->addWidget(w);
}

void pasno::run(const framework::PrintRequest& request) {
    if (!services_.reportOutput) return;
    db::DataSession& data = session();
    const std::string remembered = data.selectedAlias();
    const auto trimmedCode = [](framework::bgetkey* box, int width) {
        // Stored codes are right-trimmed: the padded bound compares as its trimmed form.
        return db::Value::character(text::rtrim(text::big5Pad(box->text().toStdString(), width)));
    };
    // Text that does not parse as a number counts as zero, so an unreadable upper end turns the
    // range 0 to 99 into 0 to 0.
    const auto years = [](framework::stextbox* box) {
        return db::Value::numeric(text::Decimal::parse(box->text().trimmed().toStdString()).value_or(text::Decimal()));
    };
    // BETWEEN includes both ends, and a start above its end matches no row.
    db::Params params;
    params.set("fromcode", trimmedCode(Pchoice_w2->xbeginno, 20));
    params.set("tocode", trimmedCode(Pchoice_w2->xendno, 20));
    params.set("fromkind", trimmedCode(Pchoice_w1->xbeginno, 10));
    params.set("tokind", trimmedCode(Pchoice_w1->xendno, 10));
    params.set("fromyears", years(Pchoice_x1->xbeginno));
    params.set("toyears", years(Pchoice_x1->xendno));
    const std::string alias = core::TempFiles(state()).tempfile(QStringLiteral("C")).toStdString();
    db::DbResult built;
    // The category name comes from a subquery, not a join: a classification without a category
    // still prints, and LIMIT 1 keeps it to one row if a kindno occurs twice. kindname is
    // computed, so its width of 40 is given explicitly.
    db::Cursor* rows = data.query(
        "SELECT a.asfixno, a.asfixname, a.kindno, a.nusey, a.unit, a.confrem, "
        "coalesce((SELECT k.kindname FROM astkind k WHERE k.kindno = a.kindno LIMIT 1), '') AS kindname "
        "FROM asno a WHERE a.asfixno BETWEEN :fromcode AND :tocode AND a.kindno BETWEEN :fromkind AND :tokind "
        "AND a.nusey BETWEEN :fromyears AND :toyears ORDER BY a.asfixno COLLATE BIG5",
        params, alias, &built, {db::FieldDef::C("kindname", 40)});
    if (!rows) {
        messages().msgbox(QStringLiteral("W列印資料無法產生:") + QString::fromStdString(built.message));
    } else {
        rows->goTop();
        report::ReportVariables variables;
        variables.set(report::ReportOutput::kPageTotal.toStdString(), report::ReportValue::number(-1));
        variables.set("cAmopic", report::ReportValue::text(state().cAmopic.toStdString()));
        variables.set("_xtitle", report::ReportValue::text(state()._xtitle.toStdString()));
        services_.reportOutput(data).xReport2(request.lnPrint, QStringLiteral("rpasno"), request.lnBpageno, request.lnEpageno,
                                              request.lcXr2exp_prg, variables);
        // The report works on this cursor, so it may be closed only after xReport2 has returned.
        data.close(alias);
    }
    // Runs after a failed query too, so the session gets its earlier selection back either way.
    if (!remembered.empty()) data.select(remembered);
}

}  // namespace orlex::reference
