// Mail through the workstation's client and straight through SMTP.
#include "core/host/MailProcedures.h"

#include <QDir>

#include "platform/office/MailClient.h"

namespace orlex::core {
namespace {

// Numbers are accepted as well as text, so a port stored as 2525 or as "2525" reads the same. A
// missing setting or one of another kind gives empty text.
QString settingText(const AppState& state, const char* name) {
    const auto it = state.otherVariables.constFind(QString::fromLatin1(name));
    if (it == state.otherVariables.cend()) return {};
    if (it->kind() == SettingValue::Kind::Number) return QString::fromStdString(it->asNumber().toString());
    return it->kind() == SettingValue::Kind::Text ? it->asText() : QString();
}

// Keeps an omitted value apart from an empty one, so the sender can still tell the two cases.
std::optional<std::string> utf8(const std::optional<QString>& s) {
    if (!s) return std::nullopt;
    return s->toStdString();
}

}  // namespace

MailProcedures::MailProcedures(AppState& state, Messages& messages, const ui::UiServices& services,
                               host::ProgramLauncher& launcher, db::DataSession* session, SmtpSend send)
    : state_(state), messages_(messages), services_(services), launcher_(launcher), session_(session),
      send_(std::move(send)) {
    // Without a sender from the caller, mail goes through the office layer's SMTP function.
    if (!send_) send_ = office::SendMailByGmail;
}

Outcome MailProcedures::kvmail(const QString& address, const QString& subject, const QString& text,
                               const QString& attachment) {
    // The folder and the selected alias are noted before the mail client runs and put back
    // afterwards, whether or not the mail was sent. The session pointer may be null, and with
    // nothing selected before there is no alias to return to.
    const QString folder = QDir::currentPath();
    const std::string alias = session_ ? session_->selectedAlias() : std::string();
    const host::HostResult sent = office::kvmail(launcher_, address, subject, text, attachment);
    // The mail client may move the current folder, e.g. while the user attaches a file.
    QDir::setCurrent(folder);
    if (session_ && !alias.empty()) session_->select(alias);
    if (sent) return Outcome::success();
    // Only an absent mail client is reported as NotFound; other troubles become Failed with the
    // host layer's text.
    return Outcome::failure(sent.code == host::HostCode::Absent ? Outcome::Code::NotFound : Outcome::Code::Failed,
                            QString::fromStdString(sent.message));
}

// For callers that do not look at an outcome: a failure is shown to the user and success stays
// silent.
void MailProcedures::openMailWindow(const QString& address, const QString& subject, const QString& text,
                                    const QString& attachment) {
    const Outcome outcome = kvmail(address, subject, text, attachment);
    if (!outcome.ok()) messages_.msgbox(QStringLiteral("W") + outcome.message());
}

// Built anew for each mail, so a changed setting counts from the next one.
office::SmtpSettings MailProcedures::smtpSettings(const AppState& state) {
    office::SmtpSettings settings;
    settings.server = settingText(state, kSmtpServer).trimmed().toStdString();
    bool portOk = false;
    const int port = settingText(state, kSmtpPort).trimmed().toInt(&portOk);
    // Text that is no number, or a number outside 1 to 65535, leaves the structure's default port:
    // "70000" is ignored just like "abc".
    if (portOk && port > 0 && port < 65536) settings.port = port;
    const QString security = settingText(state, kSmtpSecurity).trimmed().toUpper();
    // Case and outer blanks do not matter: " starttls " is accepted. Any other text, an empty one
    // included, keeps the structure's default.
    if (security == QStringLiteral("STARTTLS")) settings.security = office::SmtpSecurity::StartTls;
    else if (security == QStringLiteral("NONE")) settings.security = office::SmtpSecurity::None;
    settings.defaultAccount = settingText(state, kSmtpAccount).trimmed().toStdString();
    // Unlike the other settings the password is not trimmed, as blanks can be part of it.
    settings.defaultPassword = settingText(state, kSmtpPassword).toStdString();
    return settings;
}

bool MailProcedures::SendMailByGmail(const QString& sender, const QString& recipient, const QString& subject,
                                     const QString& body, const QString& attachments,
                                     const std::optional<QString>& account, const std::optional<QString>& password) {
    // Kept in a variable because the recipient is needed twice, for sending and for the text of
    // the result.
    const std::string to = recipient.toStdString();
    const office::SmtpOutcome outcome = send_(smtpSettings(state_), sender.toStdString(), to, subject.toStdString(),
                                              body.toStdString(), attachments.toStdString(), utf8(account),
                                              utf8(password));
    ui::MessageRequest request;
    request.kind = outcome.sent ? QLatin1Char('S') : QLatin1Char('W');
    request.title = QString::fromStdString(outcome.title());
    request.text = QString::fromStdString(outcome.text(to));
    request.icon = outcome.sent ? ui::MessageIcon::Information : ui::MessageIcon::Stop;
    request.buttons = {ui::MessageButton::Ok};
    // Leaving the box with Escape counts as Ok, its only button.
    request.escapeAnswer = static_cast<int>(ui::MessageButton::Ok);
    // nchoice takes the user's answer and keeps its earlier value when there is no message
    // service.
    if (services_.messages) state_.nchoice = services_.messages->ask(request);
    // The result is true whether or not the mail went out; the message box is what tells the two
    // apart.
    return true;
}

}  // namespace orlex::core
