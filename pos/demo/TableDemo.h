// posdemo --tables: the table stand-in's floor plan over the table fixture (area A), A01
// dining with an order. A touch in ordering mode opens the ordering stand-in for the
// table as its order form, showing the table's order when it has one; closing it keeps
// the order, writes the table's order record (which a change of table moves) and the
// table's state (dining, start time, 2 diners, the order's amount). The split dialog cuts
// the table into two halves; the staff check answers S01. After every touch the plan is
// repainted from the records. `--lite` shows the lite table host over the area-row
// fixture instead.
#pragma once

#include <QStringList>

class QApplication;

namespace orlex::pos::demo {

int runTableDemo(QApplication& app, const QStringList& args);

}  // namespace orlex::pos::demo
