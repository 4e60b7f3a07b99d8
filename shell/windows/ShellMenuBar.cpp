// Pads, bars and separators from the table; skip tests on every showing.
#include "shell/windows/ShellMenuBar.h"

#include <QMenu>
#include <QMenuBar>

namespace orlex::shell {

// Builds the whole menu bar once from the menu table and keeps, for each action, the entry it came
// from. When a pad is about to show, those entries are looked up to enable or disable its actions,
// and a triggered action passes the same rules before its entry reaches the handler.
ShellMenuBar::ShellMenuBar(QMenuBar& menuBar, const MenuBarRules& rules, Handler handler, QObject* parent)
    : QObject(parent), rules_(rules) {
    menuBar.clear();
    int menuNumber = 0;
    for (const MenuPad& padDef : MenuTable::pads()) {
        ++menuNumber;
        QMenu* padMenu = menuBar.addMenu(padDef.caption);
        padMenu->setObjectName(QStringLiteral("pad%1").arg(menuNumber));
        pads_.append(padMenu);
        for (const MenuBarEntry& bar : padDef.bars) {
            if (bar.separatorBefore) padMenu->addSeparator();
            QAction* act = padMenu->addAction(bar.caption);
            entries_.insert(act, bar);
            // The test runs again at choosing time: a bar may be chosen without its pad showing.
            connect(act, &QAction::triggered, this, [this, handler, bar] {
                if (!rules_.isSkipped(bar)) handler(bar);
            });
        }
        // The number is captured by value, so each pad refreshes itself although the counter moves
        // on.
        connect(padMenu, &QMenu::aboutToShow, this, [this, menuNumber] { refreshPad(menuNumber); });
    }
}

void ShellMenuBar::refreshPad(int menu) {
    QMenu* padMenu = pad(menu);
    if (!padMenu) return;
    for (QAction* act : padMenu->actions()) {
        const auto found = entries_.constFind(act);
        // Separators are actions of the menu too but have no entry, so they are passed over.
        if (found != entries_.constEnd()) act->setEnabled(!rules_.isSkipped(*found));
    }
}

QAction* ShellMenuBar::action(const QString& caption) const {
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        // Should two bars share a caption, hash order decides which is returned.
        if (it.value().caption == caption) return it.key();
    }
    return nullptr;
}

QMenu* ShellMenuBar::pad(int menu) const {
    return menu >= 1 && menu <= pads_.size() ? pads_[menu - 1] : nullptr;
}

}  // namespace orlex::shell
