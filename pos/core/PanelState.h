// The state a panel host keeps between touches: the ordering form set's current menu,
// kind and goods row with the page counters, the option dialogs' current goods, group
// and counters, and the option results of the routine that opened a dialog.
#pragma once

#include <QString>

#include "platform/text/Decimal.h"

namespace orlex::pos {

struct OrderingState {
    bool psqlquery = false;
    int pmtotbtn = 10, pktotbtn = 10, pgtotbtn = 10;
    QString ptsmenuno;
    long ptskno = 0;
    long ptsgno = 0;
    long ptsmpage = 0, ptsmpagen = 0;
    long ptskpage = 0, ptskpagen = 0;
    long ptsgpage = 0, ptsgpagen = 0;
    // The lite form set: the taste code list of the current line.
    QString lcGnow_omemo;
};

struct OptionDialogState {
    bool psqlquery = false;
    QString ptsmenuno;
    long ptskno = 0;
    long ptsgno = 0;
    QString ptsgsno;
    long ptsgxno = 0;
    QString podatatype = QStringLiteral("0");
    int pmtotbtns = 6, pmtotbtno = 6, pmtotbtnoi = 9, pmtotbtnp = 6, pmtotbtnpi = 9;
    long ptsmpageo = 0, ptsmpageon = 0;
    long ptsmpageoi = 0, ptsmpageoin = 0;
    long ptsmpagep = 0, ptsmpagepn = 0;
    long ptsmpagepi = 0, ptsmpagepin = 0;
};

// The option memos and summaries (variables of the goods button while its dialog is open).
struct OptionResults {
    QString lcSmemo, lcSmemon;
    QString lcOmemo, lcOmemon;
    QString lcPmemo, lcPmemon;
    text::Decimal lnSizeprice, lnOaddprice, lnPaddprice;
    bool lRet = false;
};

}  // namespace orlex::pos
