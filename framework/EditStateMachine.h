// The edit state of a form set (pCondflag) as one state machine: the events of the
// toolbars move it along a transition table, which also says which toolbar buttons each
// step leaves enabled and what it does to the record navigator. The toolbars take both
// from here; what may be entered is computed from the state alone.
#pragma once

#include <optional>

namespace orlex::framework {

// Values as the windows and scripts know them; any other value reads as browse.
enum class EditState : int { New = 1, Browse = 2, Edit = 3, Deleting = 4, Undoing = 7 };

enum class EditEvent {
    New,             // append a blank row for entry
    Edit,            // edit the current row
    Search,          // the base Search and Print: every button off while their hook runs,
    SearchDone,      // then the browse set
    Print,
    PrintDone,
    Delete,          // delete in progress: every button off while it asks and runs
    DeleteDone,      // the state stays 4 until the next event; the browse set
    Save,            // saved; back to browse
    SaveFailed,      // saved nothing; the row stays in entry
    SaveAbandoned,   // saved nothing; back to browse
    Undo,            // buffers being reverted
    UndoDone,
};

// The toolbar buttons a step leaves enabled. Print and Adjust go together.
struct ButtonSet {
    bool newButton = false, search = false, edit = false, remove = false, close = false;
    bool save = false, undo = false, printAdjust = false;

    static constexpr ButtonSet browse() { return {true, true, true, true, true, false, false, true}; }
    static constexpr ButtonSet entry() { return {false, false, false, false, false, true, true, false}; }
    static constexpr ButtonSet off() { return {}; }
    friend bool operator==(const ButtonSet&, const ButtonSet&) = default;
};

// What a step does to the navigator's buttons; moves set them by position themselves.
enum class NavigatorSwitch { Untouched, AllOff, AllOn };

struct EditStep {
    int state;
    ButtonSet buttons;
    NavigatorSwitch navigator;
};

class EditStateMachine {
public:
    explicit EditStateMachine(int designed = int(EditState::Browse)) : value_(designed) {}

    int value() const { return value_; }
    // The window's design or its own code sets the state directly.
    void force(int value) { value_ = value; }
    // The step the event leads to from the current state; nullopt when the table has no
    // such transition (the event is then refused and the state kept).
    std::optional<EditStep> next(EditEvent event) const;
    std::optional<EditStep> fire(EditEvent event);

    static bool isEntry(int value) { return value == int(EditState::New) || value == int(EditState::Edit); }
    bool inputAllowed() const { return isEntry(value_); }
    bool mainKeyInputAllowed() const { return value_ == int(EditState::New); }
    bool undoing() const { return value_ == int(EditState::Undoing); }
    // The buttons of the state as it stands: a toolbar's set when it is created.
    ButtonSet buttons() const;

private:
    int value_;
};

}  // namespace orlex::framework
