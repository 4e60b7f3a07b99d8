// The lite table button, for hosts whose table record holds one row per area with a
// column group per table: the table's shape coloured by status, its caption, start
// time, diners and amount, status, a time bar and the click surface execbtn. A click
// selects the table in set-up mode, or opens its order form (0), chooses it for
// clearing (1) or moves an order and its state to a free table (3, two clicks).
#pragma once

#include <QFrame>
#include <QLabel>

#include "platform/text/Decimal.h"
#include "pos/widgets/tablebtn.h"

namespace orlex::framework { class slabel; class stdforms; class stextbox; }

namespace orlex::pos {

class ClickSurface;
class TableHost;

class kvtablebtn : public QFrame {
    Q_OBJECT
public:
    kvtablebtn(framework::stdforms& form, QWidget* parent, const QString& name);

    long ppkno = 0;
    QString pnowtableno;
    QString pnowcond;
    int prunmode = 0;
    QString ptableno;
    text::Decimal pusetime;

    QFrame* tableform = nullptr;
    framework::slabel* tbname = nullptr;
    framework::stextbox* tbintime = nullptr;
    framework::stextbox* tbinpno = nullptr;
    framework::stextbox* tbnowcond = nullptr;
    QFrame* timebar = nullptr;
    ClickSurface* execbtn = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;

    TableBorder border() const { return border_; }
    void setBorder(TableBorder border);
    int tableColour() const { return colour_; }
    void setTableColour(int rgb);

    // execbtn's click; false after a failed server read.
    bool click();
    // Repaints the button from its area's row; false after a failed server read.
    bool refresh(TableHost& host);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool open(TableHost& host);
    bool change(TableHost& host);
    bool changeTarget(TableHost& host);
    bool clear(TableHost& host);
    TableBorder border_ = TableBorder::None;
    int colour_ = 0xFFFFFF;
};

}  // namespace orlex::pos
