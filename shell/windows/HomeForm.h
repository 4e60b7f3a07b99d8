// The home form, least version: a frameless window behind every other window of the
// workspace, at the top edge and centred across, that sets the placement anchors and
// has the two exit zones.
#pragma once

#include <QWidget>
#include <functional>

#include "core/common/AppState.h"

class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace orlex::shell {

class HomeForm final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("fmenuv5");

    // `onExit` runs when either exit zone is clicked (it writes the exit record and
    // ends the run).
    HomeForm(core::AppState& state, std::function<void()> onExit, QWidget* parent = nullptr);

    // Places the form in the workspace, keeps it at the bottom and sets the anchors.
    QMdiSubWindow* placeIn(QMdiArea& workspace);
    // Sets _xTop1 ... _xLeft4 from the form's position in character cells.
    void setAnchors(double topRow, double leftColumn);

    QPushButton* exitZone(int which) const { return which == 1 ? exit1_ : exit2_; }

private:
    core::AppState& state_;
    std::function<void()> onExit_;
    QPushButton* exit1_;
    QPushButton* exit2_;
};

}  // namespace orlex::shell
