// Host queries over the platform's host layer, with the messages the forms show.
#include "core/host/HostQueries.h"

#include "platform/host/DesktopShortcut.h"
#include "platform/host/HostAddresses.h"
#include "platform/host/OdbcCatalog.h"
#include "platform/host/SystemQueries.h"

namespace orlex::core {

// An identity "PC01 # user1" gives "PC01"; one without "#" is used whole. Without a host service
// the name is empty.
QString HostQueries::workstationName() const {
    return services_.host ? services_.host->networkIdentity().section(QLatin1Char('#'), 0, 0).trimmed() : QString();
}

// Only an omitted host name means this workstation; an empty one given by the caller is passed on
// as it is. The text is returned in both cases, so after a failed lookup the caller still gets it
// once the warning was shown.
QString HostQueries::GetHostIP(const std::optional<QString>& hostName, const host::HostResolver& resolver) {
    const QString name = hostName ? hostName->trimmed() : workstationName();
    const host::HostAddress address = host::GetHostIP(name.toStdString(), resolver);
    if (!address.found) messages_.msgbox(QString::fromStdString(address.warning));
    return QString::fromStdString(address.text);
}

void HostQueries::errHandler(long long errorNumber, const QString& message, const QString& failingLine,
                             const QString& program, long long lineNumber) {
    const std::string text = host::errHandler(errorNumber, message.toStdString(), failingLine.toStdString(),
                                              program.toStdString(), lineNumber);
    messages_.msgbox(QStringLiteral("D") + QString::fromStdString(text));
}

QStringList HostQueries::GetSQLServersList(const host::SystemFacts& facts) {
    // The environment's computer name comes first, and the network identity steps in when it is
    // unset or blank.
    QString computer = QString::fromStdString(facts.environment("COMPUTERNAME").value_or(std::string())).trimmed();
    if (computer.isEmpty()) computer = workstationName();
    // Shown before the search because the catalog call returns only when it has finished; the bare
    // "C" below has to follow it on the way out.
    messages_.msgbox(QStringLiteral("C 尋找可用的 SQL 伺服器 ... 請稍待"));
    QStringList servers;
    for (const std::string& name : host::OdbcCatalog::GetSQLServersList(computer.toStdString()))
        servers << QString::fromStdString(name);
    messages_.msgbox(QStringLiteral("C"));  // clears the status window
    return servers;
}

Outcome HostQueries::genlnk(const QString& name, const QString& target, const QString& iconLocation,
                            const QString& workingFolder) {
    // The values are matched by position, so their order has to follow the fields of the host
    // layer's structure.
    const host::HostResult written =
        host::genlnk({name, target, iconLocation, workingFolder, state_.englishTexts()});
    if (written) return Outcome::success();
    return Outcome::failure(Outcome::Code::Failed, QString::fromStdString(written.message));
}

QString HostQueries::editMenuCaption(const host::EditMenuEntry& entry) const {
    return QString::fromStdString(host::editMenuCaption(entry, state_.englishTexts()));
}

}  // namespace orlex::core
