// The transition table of the edit states and what each state allows.
#include <gtest/gtest.h>

#include "framework/EditStateMachine.h"

namespace orlex::framework {
namespace {

// Drives the edit state machine through integer states and compares what it reports with fixed
// expectations. The first test builds a fresh machine for each row, fires one event and checks
// both the returned optional and the state left behind. The second fires nothing: it reads the
// input permissions and button set of a machine constructed in each listed state. No row depends
// on the one before it.
TEST(EditStateMachineTest, TransitionsFromEachState) {
    struct Case {
        int from;
        EditEvent event;
        // Empty means the event is refused in that state.
        std::optional<int> to;
    };
    const Case cases[] = {
        {2, EditEvent::New, 1},          {2, EditEvent::Edit, 3},         {4, EditEvent::Edit, 3},
        {9, EditEvent::New, 1},          {2, EditEvent::Delete, 4},       {2, EditEvent::Search, 2},
        {2, EditEvent::Save, {}},        {1, EditEvent::Save, 2},         {3, EditEvent::SaveFailed, 3},
        {3, EditEvent::SaveAbandoned, 2}, {1, EditEvent::Undo, 7},        {7, EditEvent::UndoDone, 2},
        {1, EditEvent::New, {}},         {3, EditEvent::Delete, {}},      {7, EditEvent::Save, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " event " << int(c.event));
        EditStateMachine machine(c.from);
        EXPECT_EQ(machine.fire(c.event).has_value(), c.to.has_value());
        // A refusal must not move the machine: Save in state 2 returns nothing and the value is
        // still 2.
        EXPECT_EQ(machine.value(), c.to.value_or(c.from));
    }
}

TEST(EditStateMachineTest, WhatEachStateAllows) {
    for (int state : {1, 2, 3, 4, 7, 0}) {
        SCOPED_TRACE(state);
        const EditStateMachine machine(state);
        const bool entry = state == 1 || state == 3;
        EXPECT_EQ(machine.inputAllowed(), entry);
        EXPECT_EQ(machine.mainKeyInputAllowed(), state == 1);
        const ButtonSet buttons = machine.buttons();
        EXPECT_EQ(buttons.save, entry);
        EXPECT_EQ(buttons.undo, entry);
        // Of the listed states, 2, 4 and 0 may close; 1, 3 and 7 may not.
        EXPECT_EQ(buttons.close, !entry && state != 7);
        EXPECT_EQ(buttons.newButton, buttons.printAdjust);
    }
}

}  // namespace
}  // namespace orlex::framework
