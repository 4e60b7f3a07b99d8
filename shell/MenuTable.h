// The menu bar of nine pads as data: every bar's caption, what it does and the (menu, bar)
// pair it is tested with and opens its form with. The window code builds the real menu
// from this table; the rules and tests read it directly.
#pragma once

#include <QList>
#include <QString>

namespace orlex::shell {

enum class BarAction {
    OpenForm,  // opens its form with its pair
    Reindex,   // closes the home form, runs the re-index form, then ends the run
    Help,      // the help window over the help table
    About,     // the About window, without a pair
    Exit,      // writes the exit log record and ends the run
};

struct MenuBarEntry {
    BarAction action = BarAction::OpenForm;
    QString caption;
    QString formName;        // empty for help and exit
    int menu = 0, bar = 0;   // pair of the skip test; 0, 0 for bars without one
    int openMenu = 0, openBar = 0;  // pair handed to the form; 0, 0 opens it without one
    bool separatorBefore = false;

    bool skipTested() const { return menu != 0; }
};

struct MenuPad {
    QString caption;
    QList<MenuBarEntry> bars;
};

class MenuTable {
public:
    // The nine pads in order; pad i (1-based) is menu number i.
    static const QList<MenuPad>& pads();
    // Every bar that carries a skip test, in menu order.
    static QList<MenuBarEntry> testedBars();
};

}  // namespace orlex::shell
