// Host name from the network layer, user name from the login environment.
#include "platform/ui/SystemHostIdentity.h"

#include <QSysInfo>
#include <QtGlobal>

namespace orlex::ui {

QString SystemHostIdentity::networkIdentity() const {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
    return QSysInfo::machineHostName() + QLatin1Char('#') + user;
}

}  // namespace orlex::ui
