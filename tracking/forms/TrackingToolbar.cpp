// Each button to the form's step, else to the toolbar's own.
#include "tracking/forms/TrackingToolbar.h"

namespace orlex::tracking {

TrackingToolbar::TrackingToolbar(framework::stdforms& form, QWidget* parent, Steps steps)
    : cmdmenu(form, parent), steps_(std::move(steps)) {}

void TrackingToolbar::newAction() { steps_.newSlip ? steps_.newSlip() : cmdmenu::newAction(); }
void TrackingToolbar::saveAction() { steps_.save ? steps_.save() : cmdmenu::saveAction(); }
void TrackingToolbar::deleteAction() { steps_.remove ? steps_.remove() : cmdmenu::deleteAction(); }
void TrackingToolbar::searchAction() { steps_.search ? steps_.search() : cmdmenu::searchAction(); }
void TrackingToolbar::printAction() { steps_.print ? steps_.print() : cmdmenu::printAction(); }

}  // namespace orlex::tracking
