// Transition table of the edit states.
#include "framework/EditStateMachine.h"

namespace orlex::framework {
namespace {

// Where an event may start: in browse (2, 4 and any unknown value), in entry (1, 3),
// or while undoing (7).
enum class From { Browse, Entry, Undoing };

struct Transition {
    From from;
    EditEvent event;
    EditState to;
    bool stays = false;  // the state is kept
};

constexpr Transition kTable[] = {
    {From::Browse, EditEvent::New, EditState::New},
    {From::Browse, EditEvent::Edit, EditState::Edit},
    {From::Browse, EditEvent::Search, EditState::Browse},
    {From::Browse, EditEvent::Print, EditState::Browse},
    {From::Browse, EditEvent::Delete, EditState::Deleting},
    {From::Entry, EditEvent::Save, EditState::Browse},
    {From::Entry, EditEvent::SaveFailed, EditState::Browse, true},
    {From::Entry, EditEvent::SaveAbandoned, EditState::Browse},
    {From::Entry, EditEvent::Undo, EditState::Undoing},
    {From::Undoing, EditEvent::UndoDone, EditState::Browse},
};

From fromOf(int value) {
    if (EditStateMachine::isEntry(value)) return From::Entry;
    if (value == int(EditState::Undoing)) return From::Undoing;
    return From::Browse;
}

}  // namespace

std::optional<int> EditStateMachine::next(EditEvent event) const {
    const From from = fromOf(value_);
    for (const Transition& t : kTable) {
        if (t.from == from && t.event == event) return t.stays ? value_ : int(t.to);
    }
    return std::nullopt;
}

bool EditStateMachine::fire(EditEvent event) {
    const auto to = next(event);
    if (to) value_ = *to;
    return to.has_value();
}

ButtonSet EditStateMachine::buttons() const {
    switch (fromOf(value_)) {
    case From::Entry: return {false, false, false, false, false, true, true, false, false};
    case From::Undoing: return {};
    case From::Browse: break;
    }
    return {true, true, true, true, true, false, false, true, true};
}

}  // namespace orlex::framework
