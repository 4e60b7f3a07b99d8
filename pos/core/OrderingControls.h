// The ordering host's main-form members the ordering classes read and write: the
// customer field, the invoice kind and tax boxes, the summary boxes, the line grid
// (shown from the order buffer, its focus and active cell) and the quantity keypad.
#pragma once

#include <QString>

#include "platform/text/Decimal.h"

namespace orlex::pos {

class OrderingControls {
public:
    virtual ~OrderingControls() = default;
    virtual QString customerNumber() const = 0;  // fgetkey2.text1
    virtual QString invoiceKind() const = 0;     // getkey11.text1
    virtual text::Decimal taxBox() const = 0;    // getkey7.text1
    // getkey6 and stextbox1 to stextbox10 by name.
    virtual void setBox(const QString& name, const QString& value) = 0;
    virtual QString box(const QString& name) const = 0;
    // xbrowse1: shows the buffer's lines with its current line, focus into a column.
    virtual void refreshGrid() = 0;
    virtual void focusGrid(int column) = 0;
    // Activates the cell one row below the active row and advances pActiverow.
    virtual void activateNextRow() = 0;
    // gphoto.image3, the touched goods' picture, when the host shows it (nPshowipicx 1).
    virtual bool showsGoodsPicture() const { return false; }
    virtual void showGoodsPicture(const QString& file) { (void)file; }
};

}  // namespace orlex::pos
