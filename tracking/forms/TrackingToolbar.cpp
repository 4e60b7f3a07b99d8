// Each button to the form's step, else to the toolbar's own.
#include "tracking/forms/TrackingToolbar.h"

#include "framework/stdforms.h"

namespace orlex::tracking {

TrackingToolbar::TrackingToolbar(framework::stdforms& form, QWidget* parent, Steps steps)
    : cmdmenu(form, parent), steps_(std::move(steps)) {}

void TrackingToolbar::doNew() {
    if (!steps_.newSlip) return cmdmenu::doNew();
    steps_.newSlip();
    // The form's own steps showed the new slip again after the toolbar placed the focus.
    if (formSet().pCondflag() == int(framework::EditState::New)) focusFirstEntry();
}
void TrackingToolbar::doEdit() {
    cmdmenu::doEdit();
    // The number is not typed in the edit state: the first field after it takes the keys.
    if (formSet().pCondflag() == int(framework::EditState::Edit)) focusFirstEntry();
}

void TrackingToolbar::doSave() { steps_.save ? steps_.save() : cmdmenu::doSave(); }
void TrackingToolbar::doDelete() { steps_.remove ? steps_.remove() : cmdmenu::doDelete(); }
void TrackingToolbar::doSearch() { steps_.search ? steps_.search() : cmdmenu::doSearch(); }
void TrackingToolbar::doPrint() { steps_.print ? steps_.print() : cmdmenu::doPrint(); }

}  // namespace orlex::tracking
