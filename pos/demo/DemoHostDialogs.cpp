/*
 * Answers the host's dialog calls with Qt prompts and modal windows, and puts what was entered
 * into the reference or table the caller handed in. The two option calls share one helper and
 * differ in the kind of dialog they ask for. Dialogs over a table look it up by alias in the
 * shared session and do nothing when it is not open. A cancelled quantity prompt leaves the
 * caller's variable as it was.
 */
#include "pos/demo/DemoHostDialogs.h"

#include <QInputDialog>

#include "platform/db/Cursor.h"
#include "pos/core/CatalogSource.h"
#include "pos/demo/ProcessDialog.h"
#include "pos/demo/TickTableDialog.h"
#include "pos/testing/OptionDialogStandIn.h"

namespace orlex::pos::demo {

void DemoHostDialogs::optionDialog(bool setMeal, long kind, long goodsRow, const QString& menu, const QString& source,
                                   OptionResults& results) {
    using testing::OptionDialogStandIn;
    OptionDialogState initial;
    initial.psqlquery = server_;
    OptionDialogStandIn dialog(env_, session_, *this, procedures_,
                               setMeal ? OptionDialogStandIn::Kind::SetMeal : OptionDialogStandIn::Kind::SizeAndSeasoning,
                               initial, results);
    dialog.open(kind, goodsRow, menu.trimmed(), source);
    dialog.exec();
}

void DemoHostDialogs::tsbomadd1(int, int, long kind, long goodsRow, const QString& menu, int, const QString& source,
                                OptionResults& results) {
    optionDialog(false, kind, goodsRow, menu, source, results);
}

// This call carries no source argument, so a fixed "0" takes its place in the shared helper.
void DemoHostDialogs::tsbomadd2(int, int, long kind, long goodsRow, const QString& menu, int, OptionResults& results) {
    optionDialog(true, kind, goodsRow, menu, QStringLiteral("0"), results);
}

void DemoHostDialogs::tqtyadd(int, int, text::Decimal& lnTradeqty) {
    bool ok = false;
    const int answer = QInputDialog::getInt(nullptr, QStringLiteral("數量"), QStringLiteral("數量"),
                                            int(lnTradeqty.toLongLong()), 0, 999, 1, &ok);
    if (ok) lnTradeqty = answer;
}

void DemoHostDialogs::getitemg(GrantedGoods& granted) {
    // The ceiling is at least 1, so the prompt has a usable range even for a zero maximum: with
    // lnMaxqty 0 and lnRet_gqty 3, most is 1 and the prompt starts at 1.
    const int most = std::max(int(granted.lnMaxqty.toLongLong()), 1);
    bool ok = false;
    const int answer = QInputDialog::getInt(nullptr, QStringLiteral("贈品"),
                                            granted.touchedName.trimmed() + QStringLiteral(" 的贈品: ") +
                                                granted.goodname.trimmed() + QStringLiteral("\n數量"),
                                            std::min(int(granted.lnRet_gqty.toLongLong()), most), 0, most, 1, &ok);
    if (!ok) return;
    granted.lnRet_gqty = answer;
    // Set only after OK, even for a quantity of 0; on cancel both result fields keep what the
    // caller put there.
    granted.lnRet_ok = 1;
}

void DemoHostDialogs::gettsmenui2(const QString&, const QString& alias) {
    db::Cursor* choice = session_.cursor(alias.toStdString());
    if (!choice) return;
    TickTableDialog dialog(QStringLiteral("搭配促銷"), *choice,
                           {"chkmark", "selqty", {"goodname2", "mkdname", "promprice"},
                            {QStringLiteral("選"), QStringLiteral("品名"), QStringLiteral("類別"), QStringLiteral("促銷價"),
                             QStringLiteral("數量")}});
    dialog.choose();
}

// A subclass can replace this modal wait. Only prbom1 goes through it; the other dialogs are run
// directly.
void DemoHostDialogs::runDialog(QDialog& dialog) { dialog.exec(); }

void DemoHostDialogs::prbom1(ProcessChoice& choice) {
    db::Cursor* steps = session_.cursor(choice.cTaliasprbitem.toStdString());
    if (!steps) return;
    // The goods' own price, from the goods the steps belong to.
    text::Decimal goodsPrice;
    steps->goTop();
    // With no steps, or no goods row found, goodsPrice keeps its initial value and the dialog
    // still opens.
    if (!steps->eof()) {
        LocalCatalogSource local(session_);
        ServerCatalogSource server(env_.server);
        CatalogSource& source = server_ ? static_cast<CatalogSource&>(server) : local;
        const QString goodno = QString::fromStdString(steps->value("goodno").text());
        if (const auto goods = source.row({"goods", {goodsKey("goodno", goodno)}, {}, {}}); goods && !goods->empty())
            goodsPrice = goods->get("listprice").number();
    }
    ProcessDialog dialog(*steps, goodsPrice, choice);
    runDialog(dialog);
}

void DemoHostDialogs::peopleadd(int, int, int, text::Decimal& lnPeopkeqty) {
    bool ok = false;
    const int answer = QInputDialog::getInt(nullptr, QStringLiteral("人數"), QStringLiteral("人數"), 1, 0, 99, 1, &ok);
    if (ok) lnPeopkeqty = answer;
}

text::Decimal DemoHostDialogs::readweight(const QString&, const QString&) {
    // The demo's scale: the cashier types what it would read.
    bool ok = false;
    const double weight = QInputDialog::getDouble(nullptr, QStringLiteral("磅秤"), QStringLiteral("重量"), 0.5, 0, 99, 3, &ok);
    if (!ok) return {};
    // Formatting to three places first keeps binary rounding noise out of the decimal: 0.5 is
    // parsed from "0.500".
    return text::Decimal::parse(QString::number(weight, 'f', 3).toStdString()).value_or(text::Decimal());
}

}  // namespace orlex::pos::demo
