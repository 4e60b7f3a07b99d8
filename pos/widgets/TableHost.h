// The table host side of the table buttons: the host's properties, its container of
// buttons, its timer, set-up fields and mode box, its dialogs and the second screen's
// program. A button reaches its host as the form set of the touched control.
#pragma once

#include <QString>

#include "framework/stdforms.h"
#include "pos/core/HostDialogs.h"
#include "pos/core/PosEnvironment.h"
#include "pos/core/TableDisplay.h"

class QLineEdit;
class QTimer;
class QWidget;

namespace orlex::db { class DataSession; }
namespace orlex::host { class ProgramLauncher; }

namespace orlex::pos {

// The table host's properties the buttons read and write.
struct TableHostState {
    bool psqlquery = false;
    QString pnowareano;
    int pcmdtype = 0;  // 0 open, 1 clear, 2 reserve, 3 change, 4 split, 5 merge, 6 merge for checkout
    QString ppklist;   // ",3,7,12"
    QString paddtableno;
    long paddtablepk = 0;
    long poldpkno = 0;
    QString poldtableno, poldtradeno;
    long pprepkno = 0;
    bool ptablesize = false, ptablemove = false;
    bool paddmode = false, paddlock = false;
    QString xSchno;  // _xSchno, set from the staff check for the order form
};

class TableHost {
public:
    virtual ~TableHost() = default;
    virtual PosEnvironment& pos() = 0;
    virtual framework::stdforms& formSet() = 0;
    virtual db::DataSession& dataSession() = 0;
    virtual HostDialogs& dialogs() = 0;
    virtual TableHostState& tables() = 0;
    virtual TableColours colours() const = 0;
    virtual QWidget* tablectn() = 0;
    virtual QTimer* timer1() = 0;
    // The inner text box of the set-up field getkey<k> (2 to 11); null when missing.
    virtual QLineEdit* setupField(int k) = 0;
    virtual QLineEdit* stextbox1() = 0;
    // The second screen's program and how it is started; null: no second screen.
    virtual host::ProgramLauncher* launcher() { return nullptr; }
    virtual QString secondScreenProgram() const { return {}; }
};

// The host of the form set that holds the control; null outside a table host.
TableHost* tableHostOf(QWidget* control);

}  // namespace orlex::pos
