// Save, Delete and Undo of the editing toolbar: each over the toolbar's document cursors
// in one transaction where it writes, then the edit state, buttons and navigator as the
// outcome asks, and the views re-read so the form shows what the tables hold.
#pragma once

#include <QString>

#include "framework/EditStateMachine.h"

namespace orlex::framework {

class cmdmenu;
class stdforms;

class DocumentActions {
public:
    explicit DocumentActions(cmdmenu& toolbar);

    enum class Outcome { Done, Failed, Cancelled };
    // The failure code of the last failed save (eleven digits), empty otherwise.
    const QString& failureCode() const { return failureCode_; }

    Outcome save();
    Outcome remove();
    void undo();

private:
    void saveFailed(const QString& code);
    void saveSucceeded();
    bool askDelete();
    void backToBrowse(EditEvent event);
    cmdmenu& toolbar_;
    stdforms& form_;
    QString failureCode_;
};

}  // namespace orlex::framework
