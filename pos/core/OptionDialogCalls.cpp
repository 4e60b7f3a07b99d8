/*
 * Chooses the desktop or mobile form of two option dialogs by one environment flag, giving both
 * forms the same arguments apart from the position.
 */
#include "pos/core/OptionDialogCalls.h"

#include "platform/text/Big5.h"

namespace orlex::pos {
namespace {

QString menuText(const QString& menu) { return QString::fromStdString(text::big5Pad(menu.toStdString(), 10)); }

}  // namespace

void openSizeAndSeasoningDialog(HostDialogs& dialogs, const PosEnvironment& env, long kind, long goodsRow,
                                const QString& menu, const QString& seasoningSource, OptionResults& results) {
    // Emptied before the dialog opens, so choices from an earlier call cannot remain if the dialog
    // writes nothing.
    results = OptionResults();
    if (env.xMobilemark == 1) dialogs.mtsbomadd1(0, 0, kind, goodsRow, menuText(menu), 1, seasoningSource, results);
    else dialogs.tsbomadd1(113, 447, kind, goodsRow, menuText(menu), 1, seasoningSource, results);
}

void openSetMealDialog(HostDialogs& dialogs, const PosEnvironment& env, long kind, long goodsRow, const QString& menu,
                       OptionResults& results) {
    // Same rule as for sizes: every call starts without earlier choices.
    results = OptionResults();
    if (env.xMobilemark == 1) dialogs.mtsbomadd2(0, 0, kind, goodsRow, menuText(menu), 1, results);
    else dialogs.tsbomadd2(113, 447, kind, goodsRow, menuText(menu), 1, results);
}

}  // namespace orlex::pos
