// Each button to the form's step, else to the toolbar's own.
#include "tracking/forms/TrackingToolbar.h"

namespace orlex::tracking {

TrackingToolbar::TrackingToolbar(framework::stdforms& form, QWidget* parent, Steps steps)
    : cmdmenu(form, parent), steps_(std::move(steps)) {}

void TrackingToolbar::doNew() { steps_.newSlip ? steps_.newSlip() : cmdmenu::doNew(); }
void TrackingToolbar::doSave() { steps_.save ? steps_.save() : cmdmenu::doSave(); }
void TrackingToolbar::doDelete() { steps_.remove ? steps_.remove() : cmdmenu::doDelete(); }
void TrackingToolbar::doSearch() { steps_.search ? steps_.search() : cmdmenu::doSearch(); }
void TrackingToolbar::doPrint() { steps_.print ? steps_.print() : cmdmenu::doPrint(); }

}  // namespace orlex::tracking
