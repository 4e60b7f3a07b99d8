// The dining-table button of a floor plan: the table's shape coloured by status, its
// caption, start time, diners and amount, status and lock box, a time bar, two warning
// lights and a print light, and the click surface execbtn whose border shows selection.
// The status refresh and the button set-up paint it from the table records; a click
// runs the host's present operation on the table.
#pragma once

#include <QFrame>
#include <QLabel>
#include <optional>

#include "platform/db/Record.h"
#include "pos/core/TableDisplay.h"

namespace orlex::framework { class slabel; class stdforms; class stextbox; }

namespace orlex::pos {

class ClickSurface;
class TableHost;

// Selection borders on execbtn (colour, style, width).
enum class TableBorder { None, Setup, Selected, Member };
struct BorderLook {
    int red = 0, green = 0, blue = 0, style = 0, width = 0;
};
BorderLook borderLook(TableBorder border);

// The display boxes of a table button: they never take the focus, so they only show.
void makeDisplayOnly(framework::stextbox* box);

// What both table buttons show the same way: the table's shape, its caption and the
// three display boxes with their design texts, and the selection border on execbtn.
struct TableFace {
    QFrame* tableform = nullptr;
    framework::slabel* tbname = nullptr;
    framework::stextbox* tbintime = nullptr;
    framework::stextbox* tbinpno = nullptr;
    framework::stextbox* tbnowcond = nullptr;
};
TableFace buildTableFace(framework::stdforms& form, QWidget* button);
void showBorder(ClickSurface* execbtn, TableBorder border);

class tablebtn : public QFrame {
    Q_OBJECT
public:
    tablebtn(framework::stdforms& form, QWidget* parent, const QString& name);

    long ppkno = 0;
    int prunmode = 0;
    QString pnowtableno;
    text::Decimal pusetime;
    QString pbtableno;
    int ptablebind = 0;
    QString pnowcond;

    QFrame* tableform = nullptr;
    framework::slabel* tbname = nullptr;
    framework::stextbox* tbintime = nullptr;
    framework::stextbox* tbinpno = nullptr;
    framework::stextbox* tbnowcond = nullptr;
    ClickSurface* execbtn = nullptr;
    QLabel* notelight = nullptr;
    QFrame* timebar = nullptr;
    QLabel* prnlight = nullptr;
    QLabel* notelight2 = nullptr;
    framework::stextbox* tbnowlock = nullptr;

    TableBorder border() const { return border_; }
    void setBorder(TableBorder border);
    int tableColour() const { return colour_; }
    void setTableColour(int rgb);
    void setCurvature(int tbtype);
    // The bar's width and both warning lights; a missing bar leaves them.
    void applyBar(const std::optional<TimeBar>& bar);
    void clearBar();  // width 0, all three lights hidden
    void setPrinted(bool printed) { prnlight->setVisible(printed); }

    // Places the members in the button's present size.
    void layoutMembers();

    // execbtn's click; false after a paid table's refusal or a failed server read.
    bool click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TableBorder border_ = TableBorder::None;
    int colour_ = 0xFFFFFF;
    int curvature_ = 0;
};

// The status refresh of a button after its order form: repaints it from its row and, for
// a merge head, copies the head's state to its members and repaints them. False after a
// failed server read (its message shown).
bool refreshTable(TableHost& host, tablebtn& button);

// The button set-up of a split (each table) and of a restore (the mother).
struct TableSetup {
    long pkno = 0;
    QString tableno, tablename;
    text::Decimal usetime;
    long tbtype = 0, tbcolor = 0;
    QString tbfont;
    int top = 0, left = 0, width = 0, height = 0;
    // The status shown (the split's mother keeps hers; new tables blank).
    QString nowcond, intime;
    long inpeople = 0, prncond = 0;
    text::Decimal tamount;
};
void setUpForSplit(TableHost& host, tablebtn& button, const TableSetup& setup);
void setUpForRestore(TableHost& host, tablebtn& button, const TableSetup& setup);

// The button Tablebtn<pkno> of the host's container; null when missing.
template <typename Button>
Button* tableButton(QWidget* container, long pkno) {
    if (!container) return nullptr;
    return container->findChild<Button*>(QStringLiteral("Tablebtn") + QString::number(pkno), Qt::FindDirectChildrenOnly);
}

}  // namespace orlex::pos
