// Each button to the form's step, else to the toolbar's own.
#include "tracking/forms/TrackingToolbar.h"

#include "framework/stdforms.h"

namespace orlex::tracking {

TrackingToolbar::TrackingToolbar(framework::stdforms& form, QWidget* parent, Steps steps)
    : cmdmenu(form, parent), steps_(std::move(steps)) {}

void TrackingToolbar::newAction() {
    if (!steps_.newSlip) return cmdmenu::newAction();
    steps_.newSlip();
    // The form's own steps showed the new slip again after the toolbar placed the focus.
    if (formSet().pCondflag() == int(framework::EditState::New)) focusFirstEntry();
}
void TrackingToolbar::editAction() {
    cmdmenu::editAction();
    // The number is not typed in the edit state: the first field after it takes the keys.
    if (formSet().pCondflag() == int(framework::EditState::Edit)) focusFirstEntry();
}

void TrackingToolbar::saveAction() { steps_.save ? steps_.save() : cmdmenu::saveAction(); }
void TrackingToolbar::deleteAction() { steps_.remove ? steps_.remove() : cmdmenu::deleteAction(); }
void TrackingToolbar::searchAction() { steps_.search ? steps_.search() : cmdmenu::searchAction(); }
void TrackingToolbar::printAction() { steps_.print ? steps_.print() : cmdmenu::printAction(); }

}  // namespace orlex::tracking
