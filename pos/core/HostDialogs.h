// The dialogs, procedures, control actions and program of the point-of-sale host that
// the panel and ordering classes call: one call per component, its arguments in the
// order the callers hand them over, and the caller's variables it reads and leaves as
// in/out values. Every dialog is modal: the call returns when it has closed.
#pragma once

#include <QString>

#include "platform/text/Decimal.h"
#include "pos/core/PanelState.h"

namespace orlex::pos {

// getitemg: the granted goods of a quantity promotion.
struct GrantedGoods {
    text::Decimal lnRet_gqty = 1;  // in 1; out the granted quantity
    int lnRet_ok = 0;              // out 1: accepted
    QString touchedName, goodno, goodname;
    text::Decimal cost, listprice, lnMaxqty;
};

// prbom1 / prbom1k: the process dialog over the caller's working table of steps.
struct ProcessChoice {
    QString cTaliasprbitem, cTfileprbitem;  // the working table, open and left open
    int lnCancelmk = 0;                     // out not 0: accepted
    text::Decimal lnTradeqty = 1, lnSaleprice, lnPrtradeqty, lnPramount;
    QString lcPklist1, lcPklist2, lcPklist3;
};

// class2 / class3: the staff check.
struct StaffCheck {
    QString cUserno;  // out the staff number; empty: not verified
    QString cSchno;   // out; copied to _xSchno when not empty
};

class HostDialogs {
public:
    virtual ~HostDialogs() = default;

    // Size-and-seasoning dialog (mobile form: 0, 0): the kind, the goods row, the menu
    // number (10), 1 and the seasoning source ("0" the goods row's, "1" the kind's). It
    // reads and leaves the option results; lRet true when confirmed.
    virtual void tsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                           const QString& seasoningSource, OptionResults& results) = 0;
    virtual void mtsbomadd1(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                            const QString& seasoningSource, OptionResults& results) = 0;
    // Set-meal dialog; lcPmemo empty means nothing was chosen.
    virtual void tsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                           OptionResults& results) = 0;
    virtual void mtsbomadd2(int top, int left, long kind, long goodsRow, const QString& menu, int mode,
                            OptionResults& results) = 0;
    // Quantity of a set-meal item: lnTradeqty holds the present quantity and is left
    // with the answer, taken unchanged.
    virtual void tqtyadd(int top, int left, text::Decimal& lnTradeqty) = 0;
    virtual void mtqtyadd(int top, int left, text::Decimal& lnTradeqty) = 0;
    // Quantity of a lite goods: lnTradeqty 0 before; 0 after means cancel.
    virtual void qtyadd(int top, int left, int mode, text::Decimal& lnTradeqty) = 0;
    virtual void getitemg(GrantedGoods& granted) = 0;
    // Choice of a matching promotion over a temporary table (file name and alias) with
    // the columns chkmark and selqty; the table stays open under the alias.
    virtual void gettsmenui2(const QString& file, const QString& alias) = 0;
    virtual void prbom1(ProcessChoice& choice) = 0;
    virtual void prbom1k(ProcessChoice& choice) = 0;
    virtual void peopleadd(int a, int b, int c, text::Decimal& lnPeopkeqty) = 0;
    // Reads the scale on the host's serial control; 0 when nothing could be read.
    virtual text::Decimal readweight(const QString& control, const QString& setting) = 0;
    // Order form of a table; it writes the table's state into the dining-table record.
    virtual void output4(int a, int b, const QString& tableNo, const QString& time, const QString& area,
                         const QString& staff, int paddmode) = 0;
    virtual void class2(StaffCheck& check) = 0;
    virtual void class3(StaffCheck& check) = 0;
    // Split dialog over an empty temporary table (file name and alias); lcWork_mark "1"
    // before, "0" after when abandoned.
    virtual void sptable(const QString& motherTable, const QString& area, long motherPkno, const QString& file,
                         const QString& alias, QString& lcWork_mark) = 0;
    // tsscreen2.Exe, started without waiting.
    virtual void startSecondScreen() = 0;
    // Control actions of the host's main form.
    virtual void shape7() = 0;
    virtual void shape9() = 0;
    virtual void shape48() = 0;
};

}  // namespace orlex::pos
