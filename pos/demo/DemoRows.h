// What the demo adds to the test catalogue so that a cashier sees every rule at work:
// customers with a discount and a dealer level, a time-limited, a quantity and a
// matching promotion on menu goods and on tile goods, a process goods with its steps,
// a weighed goods; and the settings that switch those rules on.
#pragma once

#include <string>

#include "platform/db/DataSession.h"
#include "pos/core/PosEnvironment.h"
#include "pos/core/ServerLink.h"

namespace orlex::pos::demo {

class DemoRows {
public:
    // Into the local tables and, when `server` is given, into their server twins.
    static bool add(db::DataSession& session, ServerLink* server, std::string* error);
    static void switchOn(PosEnvironment& env);
    // The goods numbers of the process and the weighed goods.
    static const char* processGoods() { return "G040"; }
    static const char* weighedGoods() { return "G041"; }
};

}  // namespace orlex::pos::demo
