#include "pos/demo/DemoHostDialogs.h"

#include <QInputDialog>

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

void DemoHostDialogs::tsbomadd2(int, int, long kind, long goodsRow, const QString& menu, int, OptionResults& results) {
    optionDialog(true, kind, goodsRow, menu, QStringLiteral("0"), results);
}

void DemoHostDialogs::tqtyadd(int, int, text::Decimal& lnTradeqty) {
    bool ok = false;
    const int answer = QInputDialog::getInt(nullptr, QStringLiteral("數量"), QStringLiteral("數量"),
                                            int(lnTradeqty.toLongLong()), 0, 999, 1, &ok);
    if (ok) lnTradeqty = answer;
}

}  // namespace orlex::pos::demo
