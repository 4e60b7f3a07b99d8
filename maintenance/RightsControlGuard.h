// Whether rights control may be switched on: only while some user can log in with full
// rights, or every login would be refused and nobody could switch it off again.
#pragma once

#include <QString>

#include "platform/db/DataSession.h"

namespace orlex::maintenance {

class RightsControlGuard {
public:
    // The refusal shown when rights control is switched on with no such user.
    static QString refusal();

    // True when a user has rights rows and every one of them grants all ten positions.
    static bool fullRightsUserExists(db::DataSession& session);
};

}  // namespace orlex::maintenance
