// The main window's menu bar built from the menu table. Each pad re-evaluates its bars'
// skip tests whenever it opens; choosing a bar hands it to the run's handler.
#pragma once

#include <QHash>
#include <QObject>
#include <functional>

#include "shell/MenuBarRules.h"
#include "shell/MenuTable.h"

class QAction;
class QMenu;
class QMenuBar;

namespace orlex::shell {

class ShellMenuBar final : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const MenuBarEntry& bar)>;

    // Fills `menuBar` (replacing what it held); `rules` must outlive this object.
    ShellMenuBar(QMenuBar& menuBar, const MenuBarRules& rules, Handler handler, QObject* parent = nullptr);

    // Greys or frees every bar of one pad (1-based) as its skip tests say now.
    void refreshPad(int menu);
    // The action of a bar by caption, for the key map and tests; null when none.
    QAction* action(const QString& caption) const;
    QMenu* pad(int menu) const;

private:
    const MenuBarRules& rules_;
    QList<QMenu*> pads_;
    QHash<QAction*, MenuBarEntry> entries_;
};

}  // namespace orlex::shell
