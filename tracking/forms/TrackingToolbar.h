// The editing toolbar of a tracking form: New, Save, Delete, Search and Print run the
// form's own steps where it names one, the toolbar's own where it does not; the form's
// steps reach the toolbar's own through base*.
#pragma once

#include <functional>

#include "framework/editing/cmdmenu.h"

namespace orlex::tracking {

class TrackingToolbar : public framework::cmdmenu {
public:
    struct Steps {
        std::function<void()> newSlip, save, remove, search, print;
    };
    TrackingToolbar(framework::stdforms& form, QWidget* parent, Steps steps);

    void doNew() override;
    void doEdit() override;
    void doSave() override;
    void doDelete() override;
    void doSearch() override;
    void doPrint() override;

    void baseNew() { cmdmenu::doNew(); }
    void baseSave() { cmdmenu::doSave(); }

private:
    Steps steps_;
};

}  // namespace orlex::tracking
