// How the goods button opens the host's option dialogs: the option results emptied
// first, then tsbomadd1 / tsbomadd2 (113, 447), or their mobile forms (0, 0) when
// _xMobilemark is 1, with the kind, the goods row, the menu number as 10 characters, 1
// and, for sizes and seasonings, the seasoning source.
#pragma once

#include <QString>

#include "pos/core/HostDialogs.h"
#include "pos/core/PosEnvironment.h"

namespace orlex::pos {

void openSizeAndSeasoningDialog(HostDialogs& dialogs, const PosEnvironment& env, long kind, long goodsRow,
                                const QString& menu, const QString& seasoningSource, OptionResults& results);
void openSetMealDialog(HostDialogs& dialogs, const PosEnvironment& env, long kind, long goodsRow, const QString& menu,
                       OptionResults& results);

}  // namespace orlex::pos
