// The edit state of a form set (pCondflag) as one state machine: the events of the
// toolbar move it along a transition table, and what may be entered or pressed is
// computed from the state alone.
#pragma once

#include <optional>

namespace orlex::framework {

// Values as the windows and scripts know them; any other value reads as browse.
enum class EditState : int { New = 1, Browse = 2, Edit = 3, Deleting = 4, Undoing = 7 };

enum class EditEvent {
    New,             // append a blank row for entry
    Edit,            // edit the current row
    Search,          // the base Search and Print run in browse
    Print,
    Delete,          // delete in progress; stays until the next event
    Save,            // saved; back to browse
    SaveFailed,      // saved nothing; the row stays in entry
    SaveAbandoned,   // saved nothing; back to browse
    Undo,            // buffers being reverted
    UndoDone,
};

// Which toolbar buttons and navigator moves the state allows.
struct ButtonSet {
    bool newButton = false, search = false, edit = false, remove = false, close = false;
    bool save = false, undo = false, printAdjust = false;
    bool navigator = false;
};

class EditStateMachine {
public:
    explicit EditStateMachine(int designed = int(EditState::Browse)) : value_(designed) {}

    int value() const { return value_; }
    // The window's design or its own code sets the state directly.
    void force(int value) { value_ = value; }
    // The state the event leads to from the current one; nullopt when the table has no
    // such transition (the event is then refused and the state kept).
    std::optional<int> next(EditEvent event) const;
    bool fire(EditEvent event);

    static bool isEntry(int value) { return value == int(EditState::New) || value == int(EditState::Edit); }
    bool inputAllowed() const { return isEntry(value_); }
    bool mainKeyInputAllowed() const { return value_ == int(EditState::New); }
    bool undoing() const { return value_ == int(EditState::Undoing); }
    ButtonSet buttons() const;

private:
    int value_;
};

}  // namespace orlex::framework
