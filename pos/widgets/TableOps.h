// A click on a table button: the set-up selection, or in ordering mode the host's
// operation (open for ordering under the station lock, clear, reserve, change of table,
// split and its restore, merge and merge for checkout) with its messages, property moves
// and the table timer. The change, the split and the restore are each one transaction;
// buttons change only after its commit.
#pragma once

#include <QString>

#include "pos/core/PosEnvironment.h"
#include "pos/core/TableStore.h"

namespace orlex::pos {

class TableHost;
class tablebtn;

// The station id: the host identity's network identification before its "#" with
// mark0 96 "!", else the run id.
QString stationId(const PosEnvironment& env);

class TableOps {
public:
    TableOps(TableHost& host, tablebtn& button);
    bool click();

private:
    bool setupSelect();
    bool open();
    bool clear();
    bool reserve();
    bool change();
    bool changeTarget();
    bool split();
    bool restore(const db::Record& mother);
    bool divide(const db::Record& mother);
    bool merge();

    bool selected(long pkno) const;
    void select(long pkno);
    void timerOn();
    void timerOff();
    bool failedRead();
    // A failed write inside a transaction: rolled back, the failure shown.
    void failedWrite(const std::string& error);
    void endChange();

    TableHost& host_;
    tablebtn& button_;
    TableStore store_;
};

}  // namespace orlex::pos
