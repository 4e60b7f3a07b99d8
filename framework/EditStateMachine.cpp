// Transition table of the edit states, with the buttons and navigator switch of each step.
#include "framework/EditStateMachine.h"

namespace orlex::framework {
namespace {

// Where an event may start: in browse (2, 4 and any unknown value), in entry (1, 3),
// or while undoing (7).
enum class From { Browse, Entry, Undoing };

enum class Buttons { Browse, Entry, Off };

// When stays is set, the target state is ignored: SaveFailed names Browse, yet a row being edited
// in state 3 remains in 3 and a new one in state 1 remains in 1.
struct Transition {
    From from;
    EditEvent event;
    EditState to;
    bool stays;  // the state is kept
    Buttons buttons;
    NavigatorSwitch navigator;
};

using N = NavigatorSwitch;
// Each pair of from and event may stand here once, since next takes the first match. DeleteDone is
// listed under Browse because state 4, which Delete sets, is classed as browse by fromOf.
constexpr Transition kTable[] = {
    {From::Browse, EditEvent::New, EditState::New, false, Buttons::Entry, N::AllOff},
    {From::Browse, EditEvent::Edit, EditState::Edit, false, Buttons::Entry, N::AllOff},
    {From::Browse, EditEvent::Search, EditState::Browse, false, Buttons::Off, N::Untouched},
    {From::Browse, EditEvent::SearchDone, EditState::Browse, false, Buttons::Browse, N::Untouched},
    {From::Browse, EditEvent::Print, EditState::Browse, false, Buttons::Off, N::Untouched},
    {From::Browse, EditEvent::PrintDone, EditState::Browse, false, Buttons::Browse, N::Untouched},
    {From::Browse, EditEvent::Delete, EditState::Deleting, false, Buttons::Off, N::Untouched},
    {From::Browse, EditEvent::DeleteDone, EditState::Deleting, true, Buttons::Browse, N::Untouched},
    {From::Entry, EditEvent::Save, EditState::Browse, false, Buttons::Browse, N::AllOn},
    {From::Entry, EditEvent::SaveFailed, EditState::Browse, true, Buttons::Entry, N::AllOff},
    {From::Entry, EditEvent::SaveAbandoned, EditState::Browse, false, Buttons::Browse, N::AllOn},
    {From::Entry, EditEvent::Undo, EditState::Undoing, false, Buttons::Off, N::Untouched},
    {From::Undoing, EditEvent::UndoDone, EditState::Browse, false, Buttons::Browse, N::AllOn},
};

From fromOf(int value) {
    if (EditStateMachine::isEntry(value)) return From::Entry;
    if (value == int(EditState::Undoing)) return From::Undoing;
    return From::Browse;
}

ButtonSet setOf(Buttons b) {
    switch (b) {
    case Buttons::Browse: return ButtonSet::browse();
    case Buttons::Entry: return ButtonSet::entry();
    case Buttons::Off: break;
    }
    return ButtonSet::off();
}

}  // namespace

// From state 3, Undo gives state 7 with every button off and the navigator untouched; Save from
// state 7 matches no row and gives nullopt. Nothing is changed here, so a caller can ask ahead.
std::optional<EditStep> EditStateMachine::next(EditEvent event) const {
    const From from = fromOf(value_);
    for (const Transition& t : kTable) {
        if (t.from == from && t.event == event) return EditStep{t.stays ? value_ : int(t.to), setOf(t.buttons), t.navigator};
    }
    return std::nullopt;
}

// Moves only the state. The buttons and navigator switch come back in the step for the caller to
// apply, and a refused event leaves the value as it was.
std::optional<EditStep> EditStateMachine::fire(EditEvent event) {
    const auto step = next(event);
    if (step) value_ = step->state;
    return step;
}

// Reads the state alone and not the last step, so the two can differ: in state 4 this gives the
// browse set, although the Delete step that led there returned every button off.
ButtonSet EditStateMachine::buttons() const {
    switch (fromOf(value_)) {
    case From::Entry: return ButtonSet::entry();
    case From::Undoing: return ButtonSet::off();
    case From::Browse: break;
    }
    return ButtonSet::browse();
}

}  // namespace orlex::framework
