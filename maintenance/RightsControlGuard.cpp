// The users table is read as the login reads it: a user with no rights rows cannot log in.
#include "maintenance/RightsControlGuard.h"

namespace orlex::maintenance {

QString RightsControlGuard::refusal() {
    return QStringLiteral("S尚無具全部權限的使用者,無法啟動密碼檢查;請先在系統權限設定建立一位全部權限的使用者");
}

bool RightsControlGuard::fullRightsUserExists(db::DataSession& session) {
    db::DbResult result;
    const auto found = session.queryValue(
        "SELECT count(*) FROM usermark u WHERE EXISTS (SELECT 1 FROM useritem i WHERE i.logno = u.logno) "
        "AND NOT EXISTS (SELECT 1 FROM useritem i WHERE i.logno = u.logno AND i.usright <> '1111111111')",
        {}, &result);
    return result.ok() && found && found->number().toLongLong() > 0;
}

}  // namespace orlex::maintenance
