// A stand-in for the point-of-sale host's ordering form set: the menu, kind and goods
// pages with their slots and pagers on Form1, the open order with its line grid
// (xbrowse1), the customer field (fgetkey2), the amount, tax and invoice-kind fields
// (getkey6, getkey7, getkey11), the summary boxes stextbox1 to stextbox10, the serial
// controls kvmscom, kvmscom2 and kvmscomqty and the second screen's tables (the detail
// table made when missing). It fills its first menu page when it starts.
#pragma once

#include <QTableWidget>
#include <memory>

#include "framework/fgetkey.h"
#include "framework/getkey.h"
#include "framework/stextbox.h"
#include "pos/core/OrderingControls.h"
#include "pos/core/SecondScreen.h"
#include "pos/core/SerialPortControl.h"
#include "pos/testing/StandInFormSet.h"

namespace orlex::pos::testing {

class OrderingStandIn : public StandInFormSet, public OrderingHost, public OrderingControls {
    Q_OBJECT
public:
    OrderingStandIn(PosEnvironment& pos, db::DataSession& session, HostDialogs& dialogs, HostProcedures& procedures,
                    const OrderingState& initial);

    OrderingState& ordering() override { return state_; }
    OrderBuffer& orderBuffer() override { return buffer_; }
    OrderingControls& controls() override { return *this; }
    db::DataSession& dataSession() override { return session_; }
    SerialPort* kvmscom() override { return poleControl ? poleControl : &kvmscom_; }
    int pdispport() const override { return pdispport_; }
    SecondScreen* secondScreen() override { return &screen_; }
    SerialPort* kvmscom2() override { return &kvmscom2_; }
    // One weight line (an ASCII number ended by CR or LF) from kvmscomqty, opened on the
    // setting's port number when it is not 0; 0 when none arrives within the timeout.
    text::Decimal readweight(const QString& setting) override;
    int weightTimeoutMs = 300;
    int weightReads = 0;  // readweight calls

    QString customerNumber() const override;
    QString invoiceKind() const override;
    text::Decimal taxBox() const override;
    void setBox(const QString& name, const QString& value) override;
    QString box(const QString& name) const override;
    void refreshGrid() override;
    void focusGrid(int column) override;
    void activateNextRow() override;

    int pdispport_ = 1;
    SerialPort* poleControl = nullptr;  // in place of kvmscom_ when set (the demo's panel)
    SerialPortControl kvmscom_, kvmscom2_, kvmscomqty_;
    framework::fgetkey* fgetkey2 = nullptr;
    framework::getkey* getkey6 = nullptr;
    framework::getkey* getkey7 = nullptr;
    framework::getkey* getkey11 = nullptr;
    QTableWidget* xbrowse1 = nullptr;
    int pActiverow = 1, pActivecol = 1;
    // The open order's number in outp_v / opitem_v.
    QString outpno = QStringLiteral("T000000001");
    // The host's save: the buffered header and lines written to outp and opitem.
    bool saveOrder();

protected:
    bool serverMode() const override { return state_.psqlquery; }
    void createMembers() override;
    // The sale's grid and boxes beside the pages; the second screen's detail table.
    QWidget* orderPanel();
    void createDetailTable();
    // The cashier has made another line of the grid the order's current line.
    virtual void currentLineChosen() {}

private:
    OrderingState state_;
    OrderBuffer buffer_;
    db::DataSession& session_;
    // Set while the host itself moves the grid's cursor, which is not a cashier's choice.
    bool movingGrid_ = false;
    SecondScreen screen_;
};

}  // namespace orlex::pos::testing
