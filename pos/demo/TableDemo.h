// posdemo --tables: the table stand-in's floor plan over the table fixture (area A).
// A touch in ordering mode opens the ordering stand-in for the table as its order form;
// closing it writes the table's state (dining, start time, 2 diners, the order's
// amount). The split dialog cuts the table into two halves; the staff check answers S01.
// `--lite` shows the lite table host over the area-row fixture instead.
#pragma once

#include <QStringList>

class QApplication;

namespace orlex::pos::demo {

int runTableDemo(QApplication& app, const QStringList& args);

}  // namespace orlex::pos::demo
