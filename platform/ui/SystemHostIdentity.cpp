// Host name from the network layer, user name from the system's account of the running
// user, so that it is known also where the login environment sets no USER or LOGNAME.
#include "platform/ui/SystemHostIdentity.h"

#include <pwd.h>
#include <unistd.h>

#include <QSysInfo>
#include <QtGlobal>

namespace orlex::ui {

QString SystemHostIdentity::accountName() {
    if (const passwd* account = ::getpwuid(::geteuid()); account && account->pw_name && *account->pw_name)
        return QString::fromLocal8Bit(account->pw_name);
    // An account the system has no entry for (a bare container, say): the environment's.
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
    return user;
}

QString SystemHostIdentity::networkIdentity() const { return QSysInfo::machineHostName() + QLatin1Char('#') + accountName(); }

}  // namespace orlex::ui
