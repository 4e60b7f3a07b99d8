// The address always travels inside a mailto: address, so no value of the caller can
// be read by the mail program as one of its options.
#include "platform/office/MailClient.h"

#include <QUrl>

namespace orlex::office {
namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

QString encoded(const QString& value, const QByteArray& keep = {}) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

QString mailtoAddress(const QString& address) {
    return QStringLiteral("mailto:") + (blank(address) ? QString() : encoded(address.trimmed(), "@,+"));
}

}  // namespace

std::optional<MailClientCommand> mailClientCommand(const host::ProgramLauncher& launcher, const QString& address,
                                                   const QString& subject, const QString& text,
                                                   const QString& attachment) {
    const QString mailer = launcher.findProgram(QStringLiteral("xdg-email"));
    if (!mailer.isEmpty()) {
        MailClientCommand command{mailer, {QStringLiteral("--utf8")}};
        if (!blank(subject)) command.arguments << QStringLiteral("--subject") << subject;
        if (!blank(text)) command.arguments << QStringLiteral("--body") << text;
        if (!blank(attachment)) command.arguments << QStringLiteral("--attach") << attachment;
        if (!blank(address)) command.arguments << mailtoAddress(address);
        return command;
    }
    // A mailto: address cannot carry an attachment; the user adds it in the client.
    const QString opener = launcher.findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return std::nullopt;
    QStringList query;
    if (!blank(subject)) query << QStringLiteral("subject=") + encoded(subject);
    if (!blank(text)) query << QStringLiteral("body=") + encoded(text);
    QString url = mailtoAddress(address);
    if (!query.isEmpty()) url += u'?' + query.join(u'&');
    return MailClientCommand{opener, {url}};
}

host::HostResult kvmail(host::ProgramLauncher& launcher, const QString& address, const QString& subject,
                        const QString& text, const QString& attachment) {
    const auto command = mailClientCommand(launcher, address, subject, text, attachment);
    if (!command) return host::HostResult::failure(host::HostCode::Absent, kMailClientIncomplete);
    // A mail handler that cannot open the message ends at once with a failure (xdg-email:
    // "no method available"); a started program is not success on its own.
    if (!host::ProgramLauncher::succeeded(launcher.startWatched(command->program, command->arguments, host::kOpenerWaitMs)))
        return host::HostResult::failure(host::HostCode::Failed, kMailClientIncomplete);
    return host::HostResult::success();
}

}  // namespace orlex::office
