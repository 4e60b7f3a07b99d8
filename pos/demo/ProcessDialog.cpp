/*
 * Turns the ticked steps into a price when the cashier presses OK, and writes the result into the
 * caller's choice.
 */
#include "pos/demo/ProcessDialog.h"

#include "platform/db/Cursor.h"

namespace orlex::pos::demo {

ProcessDialog::ProcessDialog(db::Cursor& steps, const text::Decimal& goodsPrice, ProcessChoice& choice)
    : TickTableDialog(QStringLiteral("加工"), steps,
                      {"chomk", {}, {"mkname", "addprice"}, {QStringLiteral("選"), QStringLiteral("加工"), QStringLiteral("加價")}}),
      goodsPrice_(goodsPrice),
      choice_(choice) {}

void ProcessDialog::accept() {
    TickTableDialog::accept();
    db::Cursor& steps = table();
    text::Decimal amount = goodsPrice_;
    for (steps.goTop(); !steps.eof(); steps.skip()) {
        // Goods at 80 with steps of 10 and 5 ticked give 95.
        if (steps.value("chomk").number().toLongLong() == 1) amount += steps.value("addprice").number();
    }
    steps.goTop();
    // Despite its name, this field is set to 1 on acceptance.
    choice_.lnCancelmk = 1;
    choice_.lnPrtradeqty = choice_.lnTradeqty;
    choice_.lnPramount = amount;
}

}  // namespace orlex::pos::demo
